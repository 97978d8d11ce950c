#pragma once
// Pictures of what the windows show, for people to look at (the snap tool).

#include <QString>
#include <QStringList>

#include <functional>

class CDialog;

namespace vyx {

// Saves a PNG of every visible top-level window into `folder`, named by its
// order and title; returns the files written.
QStringList SnapTopLevelWindows(const QString& folder);

// Runs the dialog modally, lets `prepare` set it up, then saves the
// top-level windows as SnapTopLevelWindows does and ends the dialog.
QStringList SnapModalDialog(CDialog& dialog, const QString& folder,
                            const std::function<void(CDialog&)>& prepare = {});

// When the environment names a folder (VYX_SNAP_DIR), the message loop takes
// the pictures after VYX_SNAP_AFTER_MS milliseconds (default 1500) and ends.
void ScheduleSnapshotFromEnvironment();

} // namespace vyx
