#pragma once
// The case year with the signers a school names, a supplies officer and cases of both kinds, opened
// in a document form's model through the case hub, with a scripted host (pickers, dialogs) and the
// prints captured with the slots they were handed.
#include "cases/reportslices.h"
#include "cases/slices.h"
#include "core/workdata.h"
#include "data/kaddress.h"
#include "data/namepas.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "report/expression.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "cases/toolsfixture.h"
#include "report/report_support.h"
#include "support/longthai.h"

namespace mrv::test {

inline const QString kDirector = QStringLiteral("นายวิทยา ศรีสว่างวงศ์");
inline const QString kDirectorPosition = QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว");
inline const QString kActing1 = QStringLiteral("รองผู้อำนวยการโรงเรียนบ้านหนองบัว");
inline const QString kActing2 = QStringLiteral("รักษาราชการแทนผู้อำนวยการโรงเรียนบ้านหนองบัว");
inline const QString kOfficer = QStringLiteral("นางสาวสมใจ พัสดุดี");
inline const QString kStaffName = QStringLiteral("นายประเสริฐ มั่นคง"); // the first personnel row

// slice('name') in the layouts, as the program registers it at start-up.
inline void registerSliceFunction() {
    static const bool done = [] {
        cases::addSliceFunction(report::FunctionTable::program());
        return true;
    }();
    (void)done;
}

// What a person, department and project picker hands back, as the tests script it.
struct Person {
    QString rank, name, position;
    qint64 idno = 0;
};
struct Department {
    QString part; // kgroup.part
    qint64 idno = 0;
    QString yopart;
};
struct Project {
    QString plan, project;
};

// Pickers answered from queues by the kind of picker (persons, departments, projects); an empty
// queue cancels. The value dialog and the case viewer are counted, other forms named.
class ScriptedHost : public documents::DocumentHost {
public:
    std::deque<std::optional<Person>> people;
    std::deque<std::optional<Department>> departments;
    std::deque<std::optional<Project>> projects;
    std::vector<Person> loaded; // what each person picker was handed
    std::function<void()> onValueDialog;
    int valueDialogs = 0, viewers = 0;
    QStringList forms;

    std::optional<documents::Picked> pick(const documents::PickerKind& kind,
                                          const documents::Picked& handed) override {
        auto text = [&handed](const char* part) {
            auto it = handed.find(QString::fromLatin1(part));
            return it == handed.end() ? QString() : it->second.toText();
        };
        if (kind.parts.contains(QStringLiteral("abbreviation"))) {
            const std::optional<Department> d = pop(departments);
            if (!d) return std::nullopt;
            return documents::Picked{{QStringLiteral("name"), d->part},
                                     {QStringLiteral("id"), Decimal(d->idno)},
                                     {QStringLiteral("abbreviation"), d->yopart}};
        }
        if (kind.parts.contains(QStringLiteral("project"))) {
            const std::optional<Project> p = pop(projects);
            if (!p) return std::nullopt;
            return documents::Picked{{QStringLiteral("plan"), p->plan},
                                     {QStringLiteral("project"), p->project}};
        }
        loaded.push_back({text("rank"), text("name"), text("position"), 0});
        const std::optional<Person> p = pop(people);
        if (!p) return std::nullopt;
        return documents::Picked{{QStringLiteral("rank"), p->rank},
                                 {QStringLiteral("name"), p->name},
                                 {QStringLiteral("position"), p->position},
                                 {QStringLiteral("id"), Decimal(p->idno)}};
    }
    void openForm(const QString& name, bool) override {
        if (name == QLatin1String("f2money")) {
            ++valueDialogs;
            if (onValueDialog) onValueDialog();
        } else if (name == QLatin1String("f2a")) {
            ++viewers;
        } else {
            forms << name;
        }
    }

private:
    template <class T> static std::optional<T> pop(std::deque<std::optional<T>>& q) {
        std::optional<T> v;
        if (!q.empty()) {
            v.swap(q.front());
            q.pop_front();
        }
        return v;
    }
};

// Each print's job with the slots of dta as they stood, and a PDF of it when a folder is given.
class CapturedPrints : public documents::ReportOutput {
public:
    struct Print {
        documents::PrintJob job;
        std::vector<db::Value> dta; // index = slot
        QStringList buffer;         // prtemp1 ln0..ln100
        QString pdf;
    };
    std::vector<Print> prints;
    QString pdfFolder;

    bool print(const documents::PrintJob& job) override {
        Print p{job, {}, {}, {}};
        p.dta.resize(63);
        for (int i = 1; i <= 62; ++i)
            p.dta[size_t(i)] = session().dta(i);
        db::Cursor& buf = session().work()[QStringLiteral("prtemp1")];
        for (int n = 0; n <= 100; ++n)
            p.buffer << buf.curValue(QStringLiteral("ln%1").arg(n)).toText();
        if (!pdfFolder.isEmpty()) {
            p.pdf = QDir(pdfFolder).filePath(QStringLiteral("%1_%2.pdf").arg(job.layout).arg(prints.size()));
            if (!printReport(job.layout, job.table, PrintTarget::Pdf, false, p.pdf)) return false;
        }
        prints.push_back(p);
        return true;
    }
    // The last print; a test whose print never came fails here instead of reading past the list.
    const Print& last() const {
        static const Print none{};
        if (prints.empty()) ADD_FAILURE() << "nothing was printed";
        return prints.empty() ? none : prints.back();
    }
};

class DocumentTest : public CaseToolsTest {
protected:
    void SetUp() override {
        CaseToolsTest::SetUp();
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        d.table(data::namepas(), kYear)
            ->append({{QStringLiteral("idno"), 1},
                      {QStringLiteral("sname"), QStringLiteral("นางสาว")},
                      {QStringLiteral("name"), kOfficer},
                      {QStringLiteral("point"), QStringLiteral("เจ้าหน้าที่พัสดุ")}});
        d.table(data::namebu(), kYear)
            ->append({{QStringLiteral("idno"), 15},
                      {QStringLiteral("sname"), QStringLiteral("นาง")},
                      {QStringLiteral("name"), QStringLiteral("นางกาญจนา ใจงาม")},
                      {QStringLiteral("point"), QStringLiteral("ครูชำนาญการพิเศษ")}});
    }

    // This machine opens the year; the school names its director, its head of supplies and the
    // extra signer, and its address.
    void start() {
        CaseToolsTest::start();
        setAddress({{QStringLiteral("sadmin1"), QStringLiteral("ว่าที่ร้อยตรี")},
                    {QStringLiteral("admin1"), kDirector},
                    {QStringLiteral("admin2"), kDirectorPosition},
                    {QStringLiteral("admin2_1"), kActing1},
                    {QStringLiteral("admin2_2"), kActing2},
                    {QStringLiteral("snhpasdo"), QStringLiteral("นาง")},
                    {QStringLiteral("sadmin3"), QStringLiteral("นาย")},
                    {QStringLiteral("admin4"), kAdmin4},
                    {QStringLiteral("sangkad1"), QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน")},
                    {QStringLiteral("sangkad2"), QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น")},
                    {QStringLiteral("sangkad3"), QStringLiteral("เขต 1")}});
        db::Cursor& k = s->work()[QStringLiteral("kaddress")];
        k.top();
        k.table().write(k.recno(), {{QStringLiteral("tambol"), QStringLiteral("ตำบลในเมือง")},
                                    {QStringLiteral("amper"), QStringLiteral("อำเภอเมืองขอนแก่น")},
                                    {QStringLiteral("jungwat"), QStringLiteral("จังหวัดขอนแก่น")},
                                    {QStringLiteral("curentday"), QDate(2024, 5, 17)}});
        k.refresh();
        catalogue();
    }
    void setAddress(const db::Assignments& values) {
        db::Cursor& a = s->work()[QStringLiteral("address")];
        a.top();
        a.table().write(a.recno(), values);
        a.refresh();
    }

    // The other machine of a two-machine test (a Peer's body): its own session on the year, on the
    // case the test sends, the case hub open on it as a user's is. `work` runs there; whether it
    // saved goes back as "saved" or "refused", and is the peer's exit code (0 saved).
    template <class Channel, class Work> int onTheCaseSent(Channel& ch, Work work) {
        const qint64 id = std::stoll(ch.receive(600000));
        TestSession mine;
        startSession(*mine, in, 2);
        usedata();
        openYear(QStringLiteral("67"));
        mine->work()[QStringLiteral("master1")].go(id);
        cases::Hub hub([](const QString&) { return true; }, [](const QString&) {});
        hub.open();
        hub.refresh();
        const bool saved = work();
        unusedata();
        ch.send(saved ? "saved" : "refused");
        return saved ? 0 : 1;
    }

    // A case of the kind with `lines` item lines (quantity 2, prices growing with the line number).
    qint64 newCaseWithLines(cases::Kind kind, int lines) {
        const qint64 id = newCase({kind, cases::Character::New, cases::Method::Specific, {}, {}});
        for (int i = 1; i <= lines; ++i)
            fullLine(id, i, i % 2 ? kPaperCode : kPrinterCode,
                     QStringLiteral("%1.00").arg(100 * i).toLatin1().constData(),
                     QStringLiteral("%1.00").arg(107 * i).toLatin1().constData());
        if (lines > 0) storeCounts(lines, lines);
        return id;
    }
    // Fields of the case master1 stands on, written as another form would have stored them.
    void writeCaseFields(const db::Assignments& values) {
        table(data::master1())->write(master1().recno(), values);
        master1().refresh();
    }
    void writeSlices(const std::vector<std::pair<const char*, QString>>& slices) {
        for (const auto& [name, value] : slices) {
            const cases::Slice& sl = cases::slice(QString::fromLatin1(name));
            const QString now = master1().curValue(sl.field).toText();
            writeCaseFields({{sl.field, cases::rebuildField(sl.field, now, {{&sl, value}})}});
        }
    }

    // The hub opens the case master1 stands on, then the form.
    documents::DocumentModel& open(const documents::DocumentDef& def) {
        openHub();
        model = std::make_unique<documents::DocumentModel>(def, cases::caseContext(), host, prints);
        EXPECT_EQ(model->open(), documents::Outcome::Done);
        return *model;
    }
    // Every page in turn, ending on the save/print page: the boxes are stored.
    documents::Outcome saveAll() {
        const int last = model->def().savePage();
        return model->showPage(last);
    }

    QString storedText(const char* f) { return stored(master1().recno(), f).toText(); }
    QString storedSlice(const char* name) {
        const cases::Slice& sl = cases::slice(QString::fromLatin1(name));
        return cases::sliceText(sl, stored(master1().recno(), sl.field.toLatin1().constData()).toText());
    }
    db::Value field(const char* f) { return stored(master1().recno(), f); }

    // Layouts and fragments into this machine's program folder, Thai fonts, slice() in layouts.
    void installLayouts() {
        report::testing::installReports(in.program);
        registerSliceFunction();
    }
    // The school's emblem, as a solid square: what touches its box touches the emblem.
    bool installSolidEmblem() {
        QImage emblem(300, 300, QImage::Format_RGB32);
        emblem.fill(Qt::black);
        return QDir(in.program).mkpath(QStringLiteral("pictures")) &&
               emblem.save(in.program + QStringLiteral("/pictures/emblem_krut.png"));
    }
    // The school and its director as a real school names them (an acting director's lines as the
    // fixture gives them).
    void ordinarySchool(bool acting) {
        setAddress({{QStringLiteral("padmin1"), acting ? 2 : 1},
                    {QStringLiteral("admin1"), ordinary::kDirector},
                    {QStringLiteral("admin2"), ordinary::kDirectorPosition}});
        db::Cursor& k = s->work()[QStringLiteral("kaddress")];
        k.top();
        k.table().write(k.recno(), {{QStringLiteral("schoolname"), ordinary::kSchool}});
        k.refresh();
        s->school = ordinary::kSchool;
    }

    ScriptedHost host;
    CapturedPrints prints;
    std::unique_ptr<documents::DocumentModel> model;
};

// A text without its blanks and line breaks, as a PDF's text layer is compared.
inline QString squeezed(QString s) {
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

inline QString padded(const QString& s, int width) {
    return s.leftJustified(width, u' ', true);
}

} // namespace mrv::test
