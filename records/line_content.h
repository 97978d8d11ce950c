#pragma once
// What a list's line is judged by: the bytes its file held when a command
// first acted on the line. A list's fill reads no record file (a library
// of thousands opens as fast as its index reads, and shows what the index
// lists); the first command on a line takes its file's stamp, and every
// later one on that line (the delete after its question, the next command)
// goes on only while the file still holds those bytes. Copies of a line
// share what was taken: the copy a command keeps across its question and
// the list's own line judge alike.

#include "platform/core/content_stamp.h"

#include <memory>
#include <optional>
#include <vector>

namespace records {

class LineContent {
public:
    // Nothing taken yet: a line just filled from the index.
    LineContent();
    // `count` lines of nothing taken, for a fill: what they take is kept in
    // one block, so a fill of thousands asks the heap once.
    static std::vector<LineContent> ForFill(std::size_t count);
    // What this program just read or wrote in the line's file; not
    // explicit, so that a line is written as {name, path, stamp}.
    LineContent(vyx::FileContent known);

    // TRUE when the line's file, holding `now`, holds what the line is
    // judged by; the first judgement takes `now` as that.
    bool Holds(const vyx::FileContent& now) const;
    // A fill that read the line's file to show more than its name: the
    // line is judged by what it read, unless a command took its own before.
    void TakeRead(const vyx::FileContent& read) const;
    // What the line is judged by; nothing before a command first acted.
    const std::optional<vyx::FileContent>& Taken() const { return *m_taken; }

private:
    using Cell = std::optional<vyx::FileContent>;
    explicit LineContent(std::shared_ptr<Cell> taken) : m_taken(std::move(taken)) {}

    std::shared_ptr<Cell> m_taken;
};

} // namespace records
