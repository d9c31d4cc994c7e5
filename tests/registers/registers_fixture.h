#pragma once
// The year 67 of the case fixture with the registers' needs: cases written straight into master1
// (each its id as record number), lines into master2, drive C of this machine in the test's folder
// (so the export folder C:\MRV_EXCEL\ lies there), the server's date, and a wait window that a test
// can have stopped at a given step.
#include "cases/codes.h"
#include "core/machinesettings.h"
#include "core/progress.h"
#include "data/excel_1.h"
#include "data/excel_2.h"
#include "data/excel_skr1.h"
#include "data/kaddress.h"
#include "registers/exportfile.h"

#include <QFile>

#include "cases/casefixture.h"
#include "core/sheetreader.h"
#include "support/messages.h"

namespace mrv::test {

// Stops the work at step `at` (counted from 1), as the user's Cancel in the wait window would.
class StopAt : public ProgressDisplay {
public:
    explicit StopAt(qint64 at) : at_(at) {}
    bool update(qint64 done, qint64) override { return done < at_; }

private:
    qint64 at_;
};

class RegistersTest : public CaseYearTest {
protected:
    void SetUp() override {
        CaseYearTest::SetUp();
        drive_ = tmp.filePath(QStringLiteral("drive_c"));
        QDir().mkpath(drive_);
        QFile ini(QDir(in.program).filePath(kMachineSettingsFile));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[drives]\nC=" + drive_.toUtf8() + "\n");
    }
    void TearDown() override {
        setProgressDisplay({});
        CaseYearTest::TearDown();
    }
    // The year opened, with the server's date of 15 January 2024.
    void open() {
        start();
        db::Cursor& k = s->work()[QStringLiteral("kaddress")];
        k.top();
        k.table().write(k.recno(), {{QStringLiteral("curentday"), QDate(2024, 1, 15)}});
        k.refresh();
    }
    // A case of kind `kind` with the given fields; answers its id.
    qint64 addCase(cases::Kind kind, db::Assignments values = {}) {
        auto t = table(data::master1());
        const qint64 id = t->reccount() + 1;
        db::Assignments row = {
            {QStringLiteral("idno"), id},
            {QStringLiteral("bar1"), QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("typebj"), cases::kindText(kind)},
            {QStringLiteral("dyma"), int(kind)},
            {QStringLiteral("ngob"), 1},
            {QStringLiteral("kidpasee"), 2},
            {QStringLiteral("pasee"), Decimal(7)}};
        for (auto& [f, v] : values) {
            auto same = std::find_if(row.begin(), row.end(), [&f](const auto& a) { return a.first == f; });
            if (same != row.end())
                same->second = v;
            else
                row.emplace_back(f, v);
        }
        t->append(row);
        if (s->work().isOpen(QStringLiteral("master1"))) master1().refresh();
        return id;
    }
    void addCaseLine(qint64 idno, int order, const QString& code, const QString& item, const char* unit,
                     const char* perunit, const char* perunit7) {
        const Decimal u(unit), p(perunit), p7(perunit7);
        table(data::master2())
            ->append({{QStringLiteral("idno"), idno},
                      {QStringLiteral("order"), order},
                      {QStringLiteral("codeown"), code},
                      {QStringLiteral("raykan"), item},
                      {QStringLiteral("unit"), u},
                      {QStringLiteral("nameunit"), QStringLiteral("รีม")},
                      {QStringLiteral("perunit"), p},
                      {QStringLiteral("perunit7"), p7},
                      {QStringLiteral("tsum"), p * u},
                      {QStringLiteral("tsum7"), p7 * u}});
    }
    db::Value stored(const db::TableDef& def, qint64 recno, const char* f) {
        const int year = def.folder() == db::Folder::Year ? kYear : 0;
        return field(*s->database()->table(def, year), recno, QString::fromLatin1(f));
    }
    db::Table& local(const db::TableDef& def) { return *s->database()->table(def); }
    // The export file `base` on this machine and what it holds.
    QString exported(const QString& base) const {
        return QDir(drive_).filePath(QStringLiteral("MRV_EXCEL/") + base + QStringLiteral(".xlsx"));
    }
    void stopAt(qint64 step) {
        setProgressDisplay([step](const QString&) { return std::make_unique<StopAt>(step); });
    }
    QStringList exportFolderFiles() const {
        return QDir(QDir(drive_).filePath(QStringLiteral("MRV_EXCEL"))).entryList(QDir::Files | QDir::Hidden);
    }

    QString drive_;
};

} // namespace mrv::test
