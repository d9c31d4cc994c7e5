#pragma once
// Pictures and PDFs a test keeps for looking at. They go to the folder MRV_SHOT_DIR names, and
// without it to a folder of this test process's own that goes away with it: two runs side by side
// never write into one another's files.
//
//   keepPicture(form, "fbi104.png");           // the form as drawn
//   viewingPath("acc/repd103")                 // a name inside the folder, its folders made
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace mrv::test {

inline QString viewingPath(const QString& name) {
    static QTemporaryDir own(QDir::tempPath() + QStringLiteral("/mrvview-XXXXXX"));
    QString folder = qEnvironmentVariable("MRV_SHOT_DIR");
    if (folder.isEmpty()) folder = own.path();
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// A widget as drawn, by a pointer of any kind (a template keeps this header free of the widget
// library).
template <class Pointer> void keepPicture(const Pointer& widget, const QString& name) {
    widget->grab().save(viewingPath(name));
}

} // namespace mrv::test
