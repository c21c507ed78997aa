// Dealing the match boards.
#include "match/core/Dealing.h"

#include <algorithm>

namespace tz
{

int pictureCount(int imageSet)
{
    switch (imageSet) {
    case 2:
        return 64;
    case 3:
        return 43;
    case 4:
        return 42;
    default:
        return 37;
    }
}

// Uses rejection sampling, so the number of draws consumed varies. For example, with n = 3 and
// count = 5, the first three results are some order of 1..3, and the last two are distinct.
std::vector<int> drawSequence(Random& random, int n, int count)
{
    std::vector<int> out;
    out.reserve(std::max(count, 0));
    // Indexed 1..n, since draw(n) yields 1..n; the extra slot keeps index n in range.
    std::vector<bool> drawn(n + 1, false);
    int inCycle = 0;
    while (int(out.size()) < count) {
        int p = random.draw(n);
        while (drawn[p])
            p = random.draw(n);
        drawn[p] = true;
        out.push_back(p);
        if (++inCycle == n) {
            std::fill(drawn.begin(), drawn.end(), false);
            inCycle = 0;
        }
    }
    return out;
}

namespace
{
// Draws a box 1..boxCount not yet taken, and takes it.
int drawFreeBox(Random& random, std::vector<bool>& taken, int boxCount)
{
    int f = random.draw(boxCount);
    while (taken[f])
        f = random.draw(boxCount);
    taken[f] = true;
    return f;
}
} // namespace

void dealTazzle(MatchBoard& board, Random& random)
{
    // pairCount distinct boxes become hostile and the rest friendly.
    std::vector<bool> hostile(board.boxCount + 1, false);
    for (int k = 0; k < board.pairCount; ++k)
        drawFreeBox(random, hostile, board.boxCount);
    for (int i = 1; i <= board.boxCount; ++i)
        board.kind[i] = hostile[i] ? HostileKind : FriendlyKind;

    // Box i takes element i of its group's sequence; the last picture number stands for picture 0.
    const int n = pictureCount(board.imageSet == 2 ? 2 : 1);
    // Both sequences are drawn in full, friendly first, so a scripted source must supply both runs
    // in this order.
    const std::vector<int> friendly = drawSequence(random, n, board.boxCount);
    const std::vector<int> hostilePictures = drawSequence(random, 43, board.boxCount);
    for (int i = 1; i <= board.boxCount; ++i) {
        const int p = board.kind[i] == FriendlyKind ? friendly[i - 1] : hostilePictures[i - 1];
        const int count = board.kind[i] == FriendlyKind ? n : 43;
        // The top number stands for picture 0: with 37 Smilies, a draw of 37 gives image 0.
        board.image[i] = p == count ? 0 : p;
    }
}

int dealPairs(MatchBoard& board, Random& random)
{
    // Two rounds put each pair number k in two distinct boxes, so boxCount must be at least 2 x
    // pairCount for every draw to find a free box.
    std::vector<bool> taken(board.boxCount + 1, false);
    for (int round = 0; round < 2; ++round)
        for (int k = 1; k <= board.pairCount; ++k)
            board.kind[drawFreeBox(random, taken, board.boxCount)] = k;

    const int n = pictureCount(board.imageSet);
    const std::vector<int> pictures = drawSequence(random, n, board.pairCount);
    for (int i = 1; i <= board.boxCount; ++i) {
        const int k = board.kind[i];
        // Boxes that got no pair number take no picture here.
        if (k < 1 || k > board.pairCount)
            continue;
        const int p = pictures[k - 1];
        // The thumbnail set keeps its top number; every other set maps it to 0.
        board.image[i] = (board.imageSet != 4 && p == n) ? 0 : p;
    }

    // An odd board has one box left untaken, and it becomes the one of a kind. An even board
    // instead draws a bonus box from all its boxes, for example 1..20 on a 20-box board.
    if (board.boxCount % 2 == 1) {
        for (int i = 1; i <= board.boxCount; ++i)
            if (!taken[i])
                board.kind[i] = OneOfAKind;
        return 0;
    }
    return random.draw(board.boxCount);
}

int neededPoints(MatchGame game, int level)
{
    // For example, a 20-box level needs 100 points.
    if (game == MatchGame::Tazzle)
        return levelInfo(level).boxes * 5;
    // Levels 5 to 10 keep the rate of the first four levels, about six points a pair: see the
    // decisions of the match games.
    static constexpr int pairs[] = {25, 50, 75, 115, 150, 200, 250, 315, 375, 450};
    // Out-of-range levels are clamped, so level 0 reads 25.
    return pairs[std::clamp(level, 1, MatchLevelCount) - 1];
}

std::vector<int> previewDraws(const MatchBoard& board, int imageSet, Random& random)
{
    const int n = pictureCount(imageSet);
    const bool repeats = board.boxCount >= 100;
    std::vector<int> out(board.boxCount + 1, 0);
    std::vector<bool> shown(n + 1, false);
    int shownCount = 0;
    for (int i = 1; i <= board.boxCount; ++i) {
        // Boxes not face down keep 0 and use up no draw.
        if (board.state[i] != BoxState::FaceDown)
            continue;
        int c = random.draw(n);
        while (!repeats && shown[c])
            c = random.draw(n);
        if (!repeats) {
            shown[c] = true;
            // As in drawSequence, every picture is free again once all n have been shown.
            if (++shownCount == n) {
                std::fill(shown.begin(), shown.end(), false);
                shownCount = 0;
            }
        }
        out[i] = c;
    }
    return out;
}

} // namespace tz
