#pragma once
// An installation for the catalogue: years 65 and 66, the fixed durable rows (land and buildings)
// as every data folder holds them, helpers that add types, kinds and goods rows straight into the
// tables, engine instances for further machines, and a session on the server with year 65 chosen.
#include "catalogue/codes.h"
#include "catalogue/fixedrows.h"
#include "catalogue/registers.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/sinka.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

using catalogue::Register;

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {65, 66});
        auto d = machine(1);
        for (const auto& t : data::fixedDurableTypes())
            addType(*d, Register::Durable, t.code, t.name);
        for (const auto& k : data::fixedDurableKinds())
            addKind(*d, Register::Durable, k.type, k.kind, k.name, {{QStringLiteral("unit"), k.unit}});
    }

    // Machine n's engine (its program folder made on first use) with the data folder and the years
    // open shared.
    std::unique_ptr<db::Database> machine(int n) {
        const QString folder = n == 1 ? in.program : QDir::cleanPath(in.machine(n));
        if (n > 1 && !QDir(folder).exists()) addMachine(in, n);
        auto d = std::make_unique<db::Database>(folder);
        d->attach(db::Folder::Data, in.data, db::Use::Shared);
        for (int yy : in.years)
            d->attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
        return d;
    }

    static qint64 addType(db::Database& d, Register r, const QString& code, const QString& name) {
        const auto& def = catalogue::registerDef(r);
        return d.table(*def.typeTable)
            ->append({{QStringLiteral("get"), "#"}, {QStringLiteral("idno"), code}, {def.typeName, name}});
    }
    static qint64 addKind(db::Database& d, Register r, const QString& type, const QString& kind,
                          const QString& name, db::Assignments more = {}) {
        const auto& def = catalogue::registerDef(r);
        db::Assignments row = {{QStringLiteral("get"), "#"},
                               {QStringLiteral("get1"), "#"},
                               {QStringLiteral("bar"), catalogue::transferCode(r, type, kind)},
                               {def.kindType, type},
                               {QStringLiteral("chanit"), kind},
                               {QStringLiteral("n_chanit"), name}};
        row.insert(row.end(), more.begin(), more.end());
        return d.table(*def.kindTable)->append(row);
    }
    static qint64 addGoods(db::Database& d, const QString& bar1, const QString& bar2, const QString& name,
                           const QString& unit) {
        return d.table(data::sinka())
            ->append({{QStringLiteral("bar1"), bar1},
                      {QStringLiteral("bar2"), bar2},
                      {QStringLiteral("n_sinka"), name},
                      {QStringLiteral("unit"), unit}});
    }

    // A field as the table holds it now, trailing blanks cut for texts.
    static db::Value stored(db::Database& d, const db::TableDef& def, qint64 recno, const QString& field) {
        const std::vector<db::Value> row = d.table(def)->readRow(recno);
        if (row.empty()) {
            ADD_FAILURE() << "no record " << recno << " in " << def.name().toStdString();
            return {};
        }
        db::Value v = row[size_t(def.fieldIndex(field))];
        if (v.isText()) return db::Value(rtrim(v.toText()));
        return v;
    }
    static QString text(db::Database& d, const db::TableDef& def, qint64 recno, const QString& field) {
        const db::Value v = stored(d, def, recno, field);
        return v.isText() ? v.toText() : QString();
    }
    static QString rtrim(QString s) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    }

    // The session on the server with the menu's tables and year 65 open. Make any other machine's
    // process before.
    void start(const QString& yy = QStringLiteral("65")) {
        startSession(*s, in);
        usedata();
        openYear(yy);
    }
    db::Database& engine() { return *s->database(); }
    db::Cursor& work(const QString& alias) { return s->work()[alias]; }
    const std::vector<Message>& messages() const { return s.desktop.messages.shown; }

    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
