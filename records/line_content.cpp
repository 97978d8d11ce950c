/*
 * Keeps the stamp a line is judged by in a shared cell, so the first Holds or TakeRead to fill it,
 * through any copy of the line, settles it for the others.
 */
#include "records/line_content.h"

namespace records {

LineContent::LineContent() : m_taken(std::make_shared<Cell>()) {}

LineContent::LineContent(vyx::FileContent known)
    : m_taken(std::make_shared<Cell>(std::move(known))) {}

std::vector<LineContent> LineContent::ForFill(std::size_t count) {
    // The block lives until the last line made from it, or copy of one, is gone.
    const auto block = std::make_shared<std::vector<Cell>>(count);
    std::vector<LineContent> lines;
    lines.reserve(count);
    // Each line shares the block's ownership and points at its own cell.
    for (Cell& cell : *block)
        lines.push_back(LineContent(std::shared_ptr<Cell>(block, &cell)));
    return lines;
}

void LineContent::TakeRead(const vyx::FileContent& read) const {
    if (!*m_taken)
        *m_taken = read;
}

bool LineContent::Holds(const vyx::FileContent& now) const {
    if (!*m_taken) {
        *m_taken = now;
        return true;
    }
    return **m_taken == now;
}

} // namespace records
