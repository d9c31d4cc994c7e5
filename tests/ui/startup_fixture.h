#pragma once
// Installations for the start-up and exit tests: a fresh installation made once by the setup tool and
// copied for each test, the tables of an installation opened as a second instance would, and an
// autopilot that answers the forms and wait windows a start-up opens.
#include "core/apphooks.h"
#include "core/paths.h"
#include "data/kaddress.h"
#include "data/mysystem.h"
#include "data/prtemp1.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "setup/installer.h"
#include "ui/fbegin.h"
#include "ui/fexit.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace mrv::test {

inline const QString kSchool = QStringLiteral("โรงเรียนบ้านหนองบัว");

// A folder whose path passes the program-folder rules (letters and digits only).
inline std::unique_ptr<QTemporaryDir> plainTempDir() {
    auto d = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/mrvtestXXXXXX"));
    return d;
}

// The fresh installation the setup tool makes, made once for the test run.
inline const QString& templateInstallation() {
    static std::unique_ptr<QTemporaryDir> dir;
    static QString program;
    if (!dir) {
        dir = plainTempDir();
        program = QDir(dir->path()).filePath(QStringLiteral("MRV404"));
        const QString resources = setup::defaultResourcesFolder();
        setup::Settings s = setup::readSettings(setup::defaultSettingsFile(resources));
        s.schoolName = kSchool;
        setup::fillBlankPasswords(s);
        setup::install(program, s, setup::sourcesIn(resources));
    }
    return program;
}

// A copy of the fresh installation at `to` (the program files aside: start-up does not read them).
inline void copyInstallation(const QString& to) {
    const QString from = templateInstallation();
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(from).relativeFilePath(file);
        if (rel.startsWith(QStringLiteral("fonts/")) || rel.startsWith(QStringLiteral("reports/"))) continue;
        const QString dst = QDir(to).filePath(rel);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        ASSERT_TRUE(QFile::copy(file, dst)) << dst.toStdString();
    }
}

// The tables of an installation, opened by the test while no start-up runs on it (a running program
// holds its program folder for itself alone).
class Tables {
public:
    explicit Tables(const QString& program) : db(program), program_(program) {
        db.attach(db::Folder::Data, QDir(program).filePath(QStringLiteral("DATA")), db::Use::Shared);
    }
    // A cursor on the table's first row (year tables of year yy).
    db::Cursor at(const db::TableDef& def, int yy = 0) {
        if (def.folder() == db::Folder::Year && !db.isAttached(db::Folder::Year, yy))
            db.attach(db::Folder::Year,
                      yearFolderPath(QDir(program_).filePath(QStringLiteral("DATA")), twoDigitYear(yy)),
                      db::Use::Shared, yy);
        db::Cursor c(db.table(def, yy));
        c.top();
        return c;
    }
    db::Database db;

private:
    QString program_;
};

// Sets an installation up as a server or stand-alone machine that has started before: mode 1, its
// data folder, the marker blank and the school confirmed.
inline void setUpAsServer(const QString& program, const QString& computer = QStringLiteral("SCHOOL-PC1")) {
    Tables t(program);
    db::Cursor my = t.at(data::mysystem());
    my.replace({{QStringLiteral("type_com"), 1},
                {QStringLiteral("com_name"), computer},
                {QStringLiteral("run_name"), serverDataPath(program)},
                {QStringLiteral("login_from"), computer}});
    db::Cursor p = t.at(data::prtemp1());
    p.replace({{QStringLiteral("ln1"), QString()}, {QStringLiteral("lnschool"), kSchool}});
}

// Answers what a start-up or an exit opens: the working-mode form (by `onFbegin`), the exit dialog
// (by `onFexit`) and the wait windows (a key, after noting their text).
class Autopilot : public QObject {
public:
    std::function<void(fbegin&)> onFbegin = [](fbegin& f) { f.pressKey(QKeyCombination(Qt::Key_F12)); };
    std::function<void(fexit&)> onFexit = [](fexit& f) { f.pressKey(QKeyCombination(Qt::Key_F11)); };
    int fbegins = 0;
    int fexits = 0;
    QStringList waitTexts;

    Autopilot() {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }

private:
    void tick() {
        if (QWidget* w = currentWaitWindow()) {
            if (auto* l = qobject_cast<QLabel*>(w)) waitTexts << l->text();
            QTest::keyClick(w, Qt::Key_Space);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        for (const QPointer<QWidget>& p : seen_)
            if (p == modal) return;
        seen_.push_back(modal);
        if (auto* f = qobject_cast<fbegin*>(modal)) {
            ++fbegins;
            onFbegin(*f);
        } else if (auto* f = qobject_cast<fexit*>(modal)) {
            ++fexits;
            onFexit(*f);
        }
    }
    QTimer timer_;
    std::vector<QPointer<QWidget>> seen_;
};

// Leaves the program's hooks as a test found them.
class HooksScope {
public:
    HooksScope() : saved_(appHooks()) {
        appHooks() = {};
        appHooks().quit = [this] { ++quits; };
    }
    ~HooksScope() { appHooks() = saved_; }
    int quits = 0;

private:
    AppHooks saved_;
};

} // namespace mrv::test
