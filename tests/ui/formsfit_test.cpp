// Every form the registry lists fits a 1024x768 screen at its natural size, title bar and frame
// allowed for, with every button inside: no form needs the scroll area there. Each opens on a year
// with cases, the hub standing on a purchase, or on a hire for a document form worded apart for
// one, so the document forms are measured as the user meets them.
#include "app/registerforms.h"
#include "cases/board.h"
#include "cases/casewriter.h"
#include "cases/hub.h"
#include "cases/newcase.h"
#include "cases/totals.h"
#include "core/apphooks.h"
#include "core/formregistry.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/login.h"
#include "data/master2.h"
#include "db/database.h"
#include "db/table.h"
#include "documents/declaration.h"
#include "documents/registry.h"
#include "users/accounts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <map>
#include <set>

#include "core/yearfixture.h"
#include "support/caselines.h"
#include "support/scripted.h"
#include "support/viewing.h"

namespace mrv::test {
namespace {

// The screen the program accepts, less the window's frame and title bar as the form base counts them.
constexpr int kRoomWidth = 1024 - 16, kRoomHeight = 768 - 48;

constexpr const char* kHire = "_hire";

// Whether a document shows a hire other than a purchase: its title, a label, an option, a wording
// or a tooltip worded apart, or its own rule of which case takes the hire wording.
bool hireWorded(const documents::DocumentDef& d) {
    if (d.hire || !d.hireTitle.isEmpty() || !d.hirePageTitle.isEmpty()) return true;
    for (const documents::Box& b : d.boxes)
        if (!b.hireLabel.isEmpty() || !b.hireOptions.isEmpty() || !b.hireTip.isEmpty() || b.labelOf)
            return true;
    for (const documents::Text& t : d.texts)
        if (!t.hireText.isEmpty()) return true;
    for (const documents::Button& b : d.buttons)
        if (!b.hireTip.isEmpty()) return true;
    return false;
}

// Every listed form on the kind of case the hub's board opens it on: on a purchase ("f2nob1"), on
// a hire ("f2noj1_hire"), or on both when it is a document worded apart for a hire.
std::vector<std::string> formNames() {
    struct Kinds {
        bool purchase = false, hire = false;
    };
    std::map<QString, Kinds> board;
    for (const cases::BoardButton& b : cases::boardButtons()) {
        Kinds& k = board[b.form];
        k.purchase |= b.page != 3; // pages 1 and 2 a purchase's, 3 a hire's, 4 both
        k.hire |= b.page >= 3;
    }
    std::set<QString> worded;
    for (const documents::DocumentDef* d : documents::declarations())
        if (hireWorded(*d)) worded.insert(d->name);
    FormRegistry r;
    registerProgramForms(r);
    std::vector<std::string> names;
    for (const FormEntry& e : r.entries()) {
        const auto k = board.find(e.name);
        const bool hire = k != board.end() && k->second.hire;
        const bool purchase = k == board.end() || k->second.purchase;
        if (purchase) names.push_back(e.name.toStdString());
        if (hire && (!purchase || worded.count(e.name))) names.push_back(e.name.toStdString() + kHire);
    }
    return names;
}

// What runs after questions and opens no window of its own: the data-folder operations (every
// question answered Cancel here, so nothing of them runs) and the system's printer chooser.
bool windowless(const QString& name) {
    return name == QLatin1String("delrein") || name == QLatin1String("newdataone") ||
           name == QLatin1String("printer");
}

struct Seen {
    QSize natural;
    QStringList outside; // buttons not inside the natural size
    bool scrolled = false;
    QString title;
};

// What the first form shown looks like at its own size; the form is then closed.
Seen measure(QDialog* form) {
    Seen seen;
    seen.title = form->windowTitle();
    QWidget* content = form;
    if (auto* area = form->findChild<QScrollArea*>(QStringLiteral("formScrollArea"))) {
        seen.scrolled = true;
        content = area->widget();
    }
    seen.natural = content->layout()
                       ? content->layout()->totalSizeHint().expandedTo(content->minimumSizeHint())
                       : content->size();
    // Laid out at that size, every button must lie within it.
    const QSize before = content->size();
    content->resize(seen.natural);
    if (content->layout()) content->layout()->activate();
    const QRect room(QPoint(0, 0), seen.natural.boundedTo(QSize(kRoomWidth, kRoomHeight)));
    for (QAbstractButton* b : content->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(content) || b->window() != form) continue;
        const QRect r(b->mapTo(content, QPoint(0, 0)), b->size());
        if (!room.contains(r)) seen.outside << (b->text().isEmpty() ? b->objectName() : b->text());
    }
    content->resize(before);
    if (qEnvironmentVariableIsSet("MRV_SHOTS")) {
        content->resize(seen.natural);
        keepPicture(content, QStringLiteral("fit-%1.png")
                                 .arg(form->objectName().isEmpty() ? QString::number(quintptr(form))
                                                                   : form->objectName()));
    }
    return seen;
}

class FormsFit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        clearNotice();
        in = makeInstallation(tmp.path(), {65});
        startSession(*s, in);
        // The administrator at work, as whoever opens the forms is: the accounts form shows its
        // in-use lines.
        s->database()
            ->table(data::login())
            ->write(1, {{QStringLiteral("nowuse"), users::kInUse},
                        {QStringLiteral("start_logi"), QStringLiteral("27 ธันวาคม 2569 08:30:15")},
                        {QStringLiteral("login_from"), QStringLiteral("SERVER")}});
        usedata();
        openYear(QStringLiteral("65"));
        purchase = newCase(cases::Kind::Purchase);
        hire = newCase(cases::Kind::Hire);
        registerProgramForms(formRegistry());
        hooks = appHooks();
        appHooks().quit = [this] { quit = true; };
        appHooks().webSiteCaption = [] { return QStringLiteral("เว็บไซต์ผู้พัฒนาโปรแกรม"); };
    }
    void TearDown() override {
        hub.reset();
        formRegistry().clear();
        appHooks() = hooks;
    }

    // A case of the kind with three lines, as the receipt editor leaves it.
    qint64 newCase(cases::Kind kind) {
        const cases::CreateResult r =
            cases::createCase({kind, cases::Character::New, cases::Method::Specific, {}, {}},
                              cases::expectedId(), QDate(2022, 2, 4));
        EXPECT_EQ(r.outcome, cases::CreateOutcome::Created);
        db::Cursor& m1 = s->work()[QStringLiteral("master1")];
        auto lines = s->database()->table(data::master2(), 65);
        for (int i = 1; i <= 3; ++i)
            lines->append(
                fullCaseLine(r.id, i, QStringLiteral("1000010000001"), Decimal(100 * i), Decimal(107 * i)));
        EXPECT_TRUE(cases::writeCase(m1, {{{QStringLiteral("ran"), QStringLiteral("ร้านสมใจการค้า")},
                                           {QStringLiteral("add1"), QStringLiteral("12 ถนนศรีจันทร์ ขอนแก่น")},
                                           {QStringLiteral("order"), 3},
                                           {QStringLiteral("orderline"), 3}},
                                          {},
                                          {},
                                          {}})
                        .saved());
        EXPECT_TRUE(cases::storeTotals(m1, lines).saved());
        return r.id;
    }
    // The hub stands on the case: its context in dta, master2 limited to its lines.
    void standOn(qint64 id) {
        db::Cursor& m1 = s->work()[QStringLiteral("master1")];
        m1.setFilter({});
        for (bool ok = m1.top(); ok; ok = m1.next())
            if (m1.number(QStringLiteral("idno")).toInt64() == id) break;
        ASSERT_FALSE(m1.eof());
        hub = std::make_unique<cases::Hub>([](const QString&) { return true; }, [](const QString&) {});
        hub->open();
        hub->refresh();
    }

    AppHooks hooks;
    bool quit = false;
    qint64 purchase = 0, hire = 0;
    std::unique_ptr<cases::Hub> hub;
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

TEST_P(FormsFit, AtItsOwnSizeOn1024x768) {
    QString name = QString::fromStdString(GetParam());
    const bool onHire = name.endsWith(QLatin1String(kHire));
    if (onHire) name.chop(int(qstrlen(kHire)));
    standOn(onHire ? hire : purchase);
    if (windowless(name)) s.desktop.messages.answers.assign(10, Answer::Cancel);
    // The exports ask first whether to copy the year afresh, then to confirm it twice; their default
    // answers open nothing.
    if (name == QLatin1String("fexport1") || name == QLatin1String("fexport2"))
        s.desktop.messages.answers = {Answer::Yes, Answer::Ok, Answer::Ok};
    std::vector<Seen> seen; // each dialog on the way: the form, and a chooser before it
    QSet<QDialog*> known;
    int looks = 0, closed = 0;
    // The form runs its own modal loop: it is measured and closed from within it. A message box a
    // form shows on the way is answered by the scripted desktop and never shows.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (++looks > 20000) poll.stop();
            return;
        }
        if (!known.contains(d)) {
            known.insert(d);
            if (d->objectName().isEmpty()) d->setObjectName(name + QString::number(known.size()));
            seen.push_back(measure(d));
        }
        // Past a form's own refusal to close: only its size is wanted here.
        d->QDialog::done(QDialog::Rejected);
        if (++closed > 50) poll.stop();
    });
    poll.start();
    formRegistry().open(name);
    poll.stop();
    QStringList said;
    for (const QString& t : s.desktop.messages.texts())
        said << t;
    ASSERT_FALSE(quit) << "the program was ended: " << said.join(QStringLiteral(" | ")).toStdString();
    if (windowless(name)) {
        // Nothing of its own to fit: it asked first (a question, or the printer chooser) and ran
        // nothing on Cancel.
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(!said.isEmpty() || s.desktop.printers.asked > 0);
        return;
    }
    ASSERT_FALSE(seen.empty()) << "the form did not open: " << said.join(QStringLiteral(" | ")).toStdString();
    for (const Seen& one : seen) {
        SCOPED_TRACE(one.title.toStdString());
        EXPECT_LE(one.natural.width(), kRoomWidth);
        EXPECT_LE(one.natural.height(), kRoomHeight);
        EXPECT_TRUE(one.outside.isEmpty()) << one.outside.join(QStringLiteral(", ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryListedForm, FormsFit, ::testing::ValuesIn(formNames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace mrv::test
