// Runeval: until the main screen is in place, a window that shows the
// folders the program runs on.

#include "platform/core/cstring.h"
#include "platform/core/profile.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CProfile profile("Runeval");
    CString install = profile.GetProfileString("Directories", "Install");
    CString cd = profile.GetProfileString("Directories", "CDROM");
    QLabel window(QString("Runeval\n\nInstalled folder: %1\nCD folder: %2")
                      .arg(QString::fromStdString(Utf8FromCp1252(install.str())))
                      .arg(QString::fromStdString(Utf8FromCp1252(cd.str()))));
    window.setWindowTitle("Runeval");
    window.setMargin(24);
    window.show();
    return app.exec();
}
