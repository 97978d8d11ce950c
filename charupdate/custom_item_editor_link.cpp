/*
 * Keeps one process-wide runner in a function-local static, built on first use, so registration
 * works even during another file's static initialisation; registering swaps it, running calls it.
 */
#include "charupdate/custom_item_editor_link.h"

#include "platform/core/message_box.h"

#include <utility>

namespace {
CustomItemEditorRunner& Runner() {
    static CustomItemEditorRunner runner;
    return runner;
}
} // namespace

CustomItemEditorRunner RegisterCustomItemEditor(CustomItemEditorRunner runner) {
    return std::exchange(Runner(), std::move(runner));
}

INT_PTR RunCustomItemEditor(UINT category, int reserved, CWnd* parent) {
    return Runner() ? Runner()(category, reserved, parent) : IDCANCEL;
}
