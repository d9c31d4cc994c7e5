// Every form the registry lists fits a 1024x768 screen at its natural size, title bar and frame
// allowed for, with every button inside: no form needs the scroll area there.
#include "app/registerforms.h"
#include "core/apphooks.h"
#include "core/formregistry.h"
#include "core/notice.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/login.h"
#include "db/database.h"
#include "db/table.h"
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

#include "core/yearfixture.h"
#include "support/scripted.h"
#include "support/viewing.h"

namespace mrv::test {
namespace {

// The screen the program accepts, less the window's frame and title bar as the form base counts them.
constexpr int kRoomWidth = 1024 - 16, kRoomHeight = 768 - 48;

std::vector<std::string> formNames() {
    FormRegistry r;
    registerProgramForms(r);
    std::vector<std::string> names;
    for (const FormEntry& e : r.entries())
        names.push_back(e.name.toStdString());
    return names;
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
        registerProgramForms(formRegistry());
        hooks = appHooks();
        appHooks().quit = [this] { quit = true; };
        appHooks().webSiteCaption = [] { return QStringLiteral("เว็บไซต์ผู้พัฒนาโปรแกรม"); };
    }
    void TearDown() override {
        formRegistry().clear();
        appHooks() = hooks;
    }
    AppHooks hooks;
    bool quit = false;
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

TEST_P(FormsFit, AtItsOwnSizeOn1024x768) {
    const QString name = QString::fromStdString(GetParam());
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
    if (seen.empty()) GTEST_SKIP() << "the form does not open on a new installation";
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
