#pragma once
// The two windows of the help engine: the pop-up that shows one topic at
// the cursor and closes on the next click or key, and the help window with
// the file's index beside the topic. One of each exists at a time.

#include "platform/core/cstring.h"
#include "platform/ui/help_engine.h"

#include <QString>

class QWidget;

namespace vyx {

// Shows topic `context` of `file` in the pop-up, replacing any pop-up open.
void ShowHelpPopup(CWnd* owner, const HelpFile& file, int context);
// Shows `topic` (null: the topic `context` that the file does not have) in
// the help window, with the file's index.
void ShowHelpWindow(CWnd* owner, const CString& path, const HelpFile& file, const HelpTopic* topic,
                    int context);
// Closes both windows.
void CloseHelpWindows();

// What the windows show, for tests: the widget (null when closed), the
// topic number, and the title and text shown.
QWidget* HelpPopupWidget();
int HelpPopupContext();
QString HelpPopupText();
QWidget* HelpWindowWidget();
int HelpWindowContext();
QString HelpWindowTopicTitle();
QStringList HelpWindowIndex();

// The text shown for a topic number the file does not have.
inline constexpr const char* kMissingHelpTopic = "This help topic does not exist.";

} // namespace vyx
