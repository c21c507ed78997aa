// Runs numbered jobs on a few threads, each thread taking the next job not yet taken. Jobs must
// not depend on one another nor on which thread runs them: the generator's items come out the
// same whatever the order.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace tzgen
{

template <class Job> void runJobs(int threads, std::size_t count, const Job& job)
{
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (auto& t : helpers)
        t.join();
}

} // namespace tzgen
