#pragma once
// A small installation for core tests: a program folder (this machine's tables), its data folder
// with every all-years table and a chosen few year folders with every year table, and the rows a
// session needs to start: open_pd and back_pd 4.04, the school row, two accounts, the year rows of
// address as shipped (not yet initialised for their year), mysystem and prtemp1. Further machines
// get program folders of their own on the same data folder.
#include "core/machineid.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/back_pd.h"
#include "data/kaddress.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/screenpic.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"

#include <QDir>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/peer.h"

namespace mrv::test {

inline const QString kTestSchool = QStringLiteral("โรงเรียนบ้านหนองบัว");
inline const QString kFirstInstallMarker = QStringLiteral("ติดตั้งและเข้าทำงานครั้งแรก");

// The machine's work copies of the item tables, as the tests expect them (not the program's list).
inline const std::vector<const db::TableDef*>& localWorkTables() {
    static const std::vector<const db::TableDef*> t = {&data::tpd1tmp(),  &data::tpd11tmp(),
                                                       &data::tpd12tmp(), &data::tpd3tmp(),
                                                       &data::tpd31tmp(), &data::tpd32tmp()};
    return t;
}

// One field of a stored row, read past the working set.
inline db::Value field(db::Table& t, qint64 recno, const QString& name) {
    int i = t.def().fieldIndex(name);
    EXPECT_GE(i, 0) << name.toStdString();
    return t.readField(recno, i);
}

struct Installation {
    QString program; // the first machine's program folder (the server)
    QString data;    // program/DATA
    std::vector<int> years;

    QString year(int yy) const { return yearFolderPath(data, twoDigitYear(yy)); }
    // The program folder of machine n (1 is `program`).
    QString machine(int n) const {
        return n == 1 ? program : QDir(program).filePath(QStringLiteral("../machine%1").arg(n));
    }
};

// This machine's tables in a program folder, with their one-row tables filled: mysystem (server
// mode, last user record 1, this computer's name) and prtemp1 (first-install marker in ln1).
inline void makeMachineFolder(const QString& folder, const QString& dataFolder, const QString& computer) {
    QDir().mkpath(folder);
    db::Database::createFolder(folder, db::Folder::Local, data::localTables());
    db::Database d(folder);
    auto tx = d.transaction();
    d.table(data::mysystem())
        ->append({{QStringLiteral("type_com"), 1},
                  {QStringLiteral("com_name"), computer},
                  {QStringLiteral("run_name"), QDir::toNativeSeparators(dataFolder)},
                  {QStringLiteral("recno_user"), 1},
                  {QStringLiteral("login_from"), computer},
                  {QStringLiteral("xleft"), -1},
                  {QStringLiteral("ytop"), -1},
                  {QStringLiteral("xwidth"), 638},
                  {QStringLiteral("yheight"), 460}});
    d.table(data::prtemp1())->append({{QStringLiteral("ln1"), kFirstInstallMarker}});
    d.table(data::screenpic())->append({{QStringLiteral("usepic"), false}});
    tx.commit();
}

// `dir`/PROGRAM with its DATA folder and the year folders `years`.
inline Installation makeInstallation(const QString& dir, const std::vector<int>& years = {65},
                                     const QString& school = kTestSchool) {
    Installation in;
    in.program = QDir(dir).filePath(QStringLiteral("PROGRAM"));
    in.data = QDir(in.program).filePath(QStringLiteral("DATA"));
    in.years = years;
    QDir().mkpath(in.data);
    db::Database::createFolder(in.data, db::Folder::Data, data::dataFolderTables());
    for (int yy : years) {
        QDir().mkpath(in.year(yy));
        db::Database::createFolder(in.year(yy), db::Folder::Year, data::yearFolderTables());
    }
    makeMachineFolder(in.program, in.data, QStringLiteral("SERVER"));

    db::Database d(in.program);
    d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
    {
        auto tx = d.transaction();
        d.table(data::open_pd())->append({{QStringLiteral("version"), Decimal("4.04")}});
        d.table(data::back_pd())->append({{QStringLiteral("version"), Decimal("4.04")}});
        d.table(data::kaddress())
            ->append({{QStringLiteral("schoolname"), school}, {QStringLiteral("place"), 1}});
        auto login = d.table(data::login());
        login->append({{QStringLiteral("cusername"), "ADMIN"}, {QStringLiteral("fullname"), "ผู้ดูแลระบบ"}});
        login->append({{QStringLiteral("cusername"), "USER1"}, {QStringLiteral("fullname"), "เจ้าหน้าที่พัสดุ"}});
        tx.commit();
    }
    for (int yy : years) {
        d.attach(db::Folder::Year, in.year(yy), db::Use::Exclusive, yy);
        // As shipped: the year initialisation fills the rest at the year's first opening.
        d.table(data::address(), yy)
            ->append({{QStringLiteral("pasee"), Decimal("7.00")}, {QStringLiteral("padmin1"), 1}});
        d.detach(db::Folder::Year, yy);
    }
    return in;
}

// Another machine (a workstation) on the installation's data folder; returns its program folder.
inline QString addMachine(const Installation& in, int n) {
    QString folder = QDir::cleanPath(in.machine(n));
    makeMachineFolder(folder, in.data, QStringLiteral("PC%1").arg(n));
    return folder;
}

// Points a session at machine n of the installation: its engine, pathdata, school, f_mysystem
// (user record `userRecno`), and the data folder opened shared (opendata).
inline void startSession(Session& s, const Installation& in, int machine = 1, qint64 userRecno = 1) {
    s.programFolder = QDir::cleanPath(in.machine(machine));
    s.pathdata = in.data;
    s.school = kTestSchool;
    const QString name = machine == 1 ? QStringLiteral("SERVER") : QStringLiteral("PC%1").arg(machine);
    s.f_mysystem = MachineId(MachineId::build(machine == 1 ? 1 : 2, QStringLiteral("SERVER"),
                                              QDir::toNativeSeparators(in.data), userRecno, name));
    s.setDatabase(std::make_unique<db::Database>(s.programFolder));
    opendata();
}

// Another machine of the installation in a child process, on its own program folder (made with
// addMachine) and the shared data and year folders. Each call is done there and answered before it
// returns. Make it before this process opens its own engine, so the child inherits no connection.
class OtherMachine {
public:
    OtherMachine(const Installation& in, int n)
        : peer_([in, n](Peer::Channel& ch) { return serve(in, n, ch); }) {
        if (peer_.receive() != "ready") throw std::runtime_error("the other machine did not start");
    }
    ~OtherMachine() {
        peer_.send("end");
        peer_.wait();
    }

    // Writes fields of a row as a commit of that machine (year 0: a table of the data folder).
    void write(const QString& table, int yy, qint64 recno, const db::Assignments& values) {
        call(QStringList{QStringLiteral("write"), table, QString::number(yy), QString::number(recno)} +
             encode(values));
    }
    qint64 append(const QString& table, int yy, const db::Assignments& values) {
        return call(QStringList{QStringLiteral("append"), table, QString::number(yy), QStringLiteral("0")} +
                    encode(values))
            .toLongLong();
    }
    // A record lock attempt that fails at once; true when granted.
    bool lock(const QString& table, int yy, qint64 recno) {
        return call({QStringLiteral("lock"), table, QString::number(yy), QString::number(recno)}) ==
               QStringLiteral("granted");
    }
    void unlock(const QString& table, int yy, qint64 recno) {
        call({QStringLiteral("unlock"), table, QString::number(yy), QString::number(recno)});
    }

private:
    static QStringList encode(const db::Assignments& values) {
        QStringList out;
        for (const auto& [field, v] : values) {
            QString text;
            switch (v.kind()) {
            case db::Value::Kind::Logical:
                text = v.toBool() ? QStringLiteral("T") : QStringLiteral("F");
                break;
            case db::Value::Kind::Text:
                text = v.toText();
                break;
            case db::Value::Kind::Number:
                text = v.toNumber().toString();
                break;
            case db::Value::Kind::Date:
                text = v.toDate().toString(Qt::ISODate);
                break;
            }
            out << field << text;
        }
        return out;
    }
    QString call(const QStringList& parts) {
        peer_.send(parts.join(QLatin1Char('\t')).toStdString());
        QString answer = QString::fromStdString(peer_.receive());
        if (answer.startsWith(QStringLiteral("error ")))
            throw std::runtime_error("other machine: " + answer.toStdString());
        return answer;
    }

    static const db::TableDef* defOf(const QString& name) {
        for (db::Folder f : {db::Folder::Data, db::Folder::Year})
            for (const db::TableDef* t : data::tablesOf(f))
                if (t->name() == name) return t;
        throw std::runtime_error("no table " + name.toStdString());
    }
    static db::Value decode(const db::FieldDef& f, const QString& text) {
        switch (f.type) {
        case db::FieldType::Number:
            return Decimal(text);
        case db::FieldType::Logical:
            return text == QStringLiteral("T");
        case db::FieldType::Date:
            return QDate::fromString(text, Qt::ISODate);
        default:
            return text;
        }
    }
    static int serve(const Installation& in, int n, Peer::Channel& ch) {
        db::Database d(QDir::cleanPath(in.machine(n)));
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        for (int yy : in.years)
            d.attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
        ch.send("ready");
        for (;;) {
            QStringList p = QString::fromStdString(ch.receive(600000)).split(QLatin1Char('\t'));
            if (p.value(0) == QStringLiteral("end")) return 0;
            try {
                const db::TableDef* def = defOf(p.value(1));
                auto t = d.table(*def, p.value(2).toInt());
                const qint64 recno = p.value(3).toLongLong();
                db::Assignments values;
                for (qsizetype i = 4; i + 1 < p.size(); i += 2)
                    values.emplace_back(p[i], decode(def->field(p[i]), p[i + 1]));
                QString answer = QStringLiteral("ok");
                if (p[0] == QStringLiteral("write"))
                    t->write(recno, values);
                else if (p[0] == QStringLiteral("append"))
                    answer = QString::number(t->append(values));
                else if (p[0] == QStringLiteral("lock"))
                    answer = t->lockRecord(recno, db::Wait::FailAtOnce) ? QStringLiteral("granted")
                                                                        : QStringLiteral("refused");
                else if (p[0] == QStringLiteral("unlock"))
                    t->unlockRecord(recno);
                ch.send(answer.toStdString());
            } catch (const std::exception& e) {
                ch.send(std::string("error ") + e.what());
            }
        }
    }

    Peer peer_;
};

} // namespace mrv::test
