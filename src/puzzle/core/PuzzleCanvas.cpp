// Dragging and placing the pieces of Puzzle Mixer and JigSaw on one surface.
#include "PuzzleCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace tz
{

int PuzzleCanvas::add(QPoint position, QSize size, QPoint target, QImage mask)
{
    if (!mask.isNull() && mask.format() != QImage::Format_Grayscale8)
        mask = mask.convertToFormat(QImage::Format_Grayscale8);
    pieces_.push_back({position, size, target, std::move(mask), false});
    order_.push_back(count() - 1);
    return count() - 1;
}

void PuzzleCanvas::raise(int index)
{
    const auto at = std::find(order_.begin(), order_.end(), index);
    if (at == order_.end())
        return;
    order_.erase(at);
    order_.push_back(index);
}

void PuzzleCanvas::lower(int index)
{
    const auto at = std::find(order_.begin(), order_.end(), index);
    if (at == order_.end())
        return;
    order_.erase(at);
    order_.insert(order_.begin(), index);
}

int PuzzleCanvas::pieceAt(QPoint point) const
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const Piece& p = pieces_[size_t(*it)];
        if (!p.rect().contains(point))
            continue;
        const QPoint local = point - p.position;
        // A press on the transparent corner of a shaped piece reaches the piece below.
        if (p.mask.isNull() || (p.mask.valid(local) && p.mask.constScanLine(local.y())[local.x()] == 0))
            return *it;
    }
    return -1;
}

namespace
{

// The corners a piece of this size may have wholly on the surface, widened to take in `at` (a piece
// larger than the surface keeps its corner between the surface's corner and its overhang).
QRect reachOf(QSize area, QSize size, QPoint at)
{
    const int right = area.width() - size.width(), bottom = area.height() - size.height();
    return QRect(QPoint(std::min({0, right, at.x()}), std::min({0, bottom, at.y()})),
                 QPoint(std::max({0, right, at.x()}), std::max({0, bottom, at.y()})));
}

} // namespace

int PuzzleCanvas::press(QPoint point)
{
    grabbed_ = -1;
    const int hit = pieceAt(point);
    if (hit < 0 || pieces_[size_t(hit)].frozen)
        return -1;
    raise(hit);
    grabbed_ = hit;
    const Piece& p = pieces_[size_t(hit)];
    grabPoint_ = point - p.position;
    reach_ = reachOf(area_, p.size, p.position);
    return hit;
}

QRect PuzzleCanvas::move(QPoint point, bool leftButtonHeld)
{
    if (grabbed_ < 0 || !leftButtonHeld)
        return {};
    Piece& p = pieces_[size_t(grabbed_)];
    const QRect before = p.rect();
    const QPoint wanted = point - grabPoint_;
    p.position = QPoint(std::clamp(wanted.x(), reach_.left(), reach_.right()),
                        std::clamp(wanted.y(), reach_.top(), reach_.bottom()));
    // What it has come in towards the surface, it keeps.
    reach_ &= reachOf(area_, p.size, p.position);
    return before | p.rect();
}

PuzzleCanvas::Drop PuzzleCanvas::release()
{
    Drop drop;
    if (grabbed_ < 0)
        return drop;
    Piece& p = pieces_[size_t(grabbed_)];
    drop.piece = grabbed_;
    grabbed_ = -1;
    const QPoint off = p.position - p.target;
    if (std::abs(off.x()) < snapTolerance() && std::abs(off.y()) < snapTolerance()) {
        p.position = p.target;
        drop.snapped = true;
        if (rules_ == DragRules::Mixer) {
            // A settled piece goes under the loose ones: one lying where it settled stays within
            // reach instead of being trapped under a piece that ignores the mouse.
            p.frozen = true;
            lower(drop.piece);
        } else
            drop.sound = QStringLiteral("ZelOpsNext");
    }
    drop.completed = complete();
    return drop;
}

bool PuzzleCanvas::complete() const
{
    return !pieces_.empty() &&
           std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.position == p.target; });
}

} // namespace tz
