// The registry of forms as the program fills it: the menu's forms are there by the names the menu
// codes give, with the rights index the menu's gate checks, a title and an explanation each; a form
// of a subsystem not built yet is absent, so its menu line stays disabled; and every built form that
// something opens by its name is listed, so no button or line that opens it is left dark.
#include "app/registerforms.h"
#include "cases/board.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "settings/forms/register.h"
#include "ui/toolbar.h"
#include "users/forms/register.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "support/printers.h"

namespace mrv::test {
namespace {

TEST(FormRegistryTest, TheMenusFormsAreListedByNameWithTheMenusRights) {
    FormRegistry r;
    users::registerForms(r);
    settings::registerForms(r);
    QSet<int> listed;
    for (int code : menuCodes()) {
        const FormEntry* e = r.find(menuFormName(code));
        if (!e) continue;
        listed << code;
        EXPECT_EQ(e->rights, menuRightsIndex(code)) << code;
        EXPECT_FALSE(e->title.isEmpty()) << code;
        EXPECT_TRUE(bool(e->open)) << code;
    }
    EXPECT_EQ(listed, (QSet<int>{101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115}));
    for (const FormEntry& e : r.entries()) {
        EXPECT_FALSE(e.about.isEmpty()) << e.name.toStdString();
        EXPECT_FALSE(e.title.isEmpty()) << e.name.toStdString();
    }
    // Every menu code names a form of its own.
    QSet<QString> names;
    for (int code : menuCodes())
        names << menuFormName(code);
    EXPECT_EQ(names.size(), qsizetype(menuCodes().size()));
    EXPECT_FALSE(names.contains(QString()));
}

// A list made later is made at the registry's first reading, once, and never takes the place of
// what was listed or given another opener before it was read.
TEST(FormRegistryTest, AListMadeLaterIsMadeAtTheFirstReadingAndKeepsWhatStandsBefore) {
    FormRegistry r;
    int made = 0;
    r.addLater([&made](FormRegistry& later) {
        ++made;
        later.add(QStringLiteral("f2anu1"), QStringLiteral("later"), 0, QStringLiteral("x"), [] {});
        later.add(QStringLiteral("fschool"), QStringLiteral("later"), 0, QStringLiteral("x"), [] {});
    });
    r.add(QStringLiteral("fschool"), QStringLiteral("first"), 0, QStringLiteral("x"), [] {});
    EXPECT_EQ(made, 0);
    bool stubbed = false;
    r.set(QStringLiteral("f2anu1"), [&stubbed] { stubbed = true; });
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(r.has(QStringLiteral("f2anu1")));
    r.open(QStringLiteral("f2anu1"));
    EXPECT_TRUE(stubbed);
    EXPECT_EQ(r.find(QStringLiteral("fschool"))->title, QStringLiteral("first"));
    EXPECT_EQ(r.entries().size(), 2u);
    EXPECT_EQ(made, 1);
}

// The forms built with a form of their own: a header src/<subsystem>/forms/<name>.h declaring the
// form class <name>.
QSet<QString> builtForms() {
    QSet<QString> built;
    QDirIterator it(QStringLiteral(MRV_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.dir().dirName() != QLatin1String("forms")) continue;
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString name = f.completeBaseName();
        const QRegularExpression declared(QStringLiteral("\\bclass %1 : public ").arg(name));
        if (declared.match(QString::fromUtf8(file.readAll())).hasMatch()) built << name;
    }
    return built;
}

// Every form name the program's code writes out as a text: what a form, the hub or a rule opens
// by name (a form opened through its class names none).
QSet<QString> namesWritten() {
    QSet<QString> names;
    const QRegularExpression quoted(QStringLiteral("\"(f[a-z0-9_]+)\""));
    QDirIterator it(QStringLiteral(MRV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const auto& m : quoted.globalMatch(QString::fromUtf8(file.readAll())))
            names << m.captured(1);
    }
    return names;
}

TEST(FormRegistryTest, EveryBuiltFormThatIsOpenedByNameIsListed) {
    FormRegistry r;
    registerProgramForms(r);
    QSet<QString> opened = namesWritten();
    for (int code : menuCodes())
        opened << menuFormName(code);
    for (int n = 1; n <= kToolButtons; ++n)
        if (toolButtonDef(n).code) opened << menuFormName(toolButtonDef(n).code);
    for (const cases::BoardButton& b : cases::boardButtons())
        opened << b.form;
    const QSet<QString> built = builtForms();
    // What the scans find: the headings chooser, built and opened by the print of all accounts.
    ASSERT_TRUE(built.contains(QStringLiteral("ftb104")));
    ASSERT_TRUE(opened.contains(QStringLiteral("ftb104")));
    QStringList dark;
    for (const QString& name : opened)
        if (built.contains(name) && !r.has(name)) dark << name;
    dark.sort();
    EXPECT_TRUE(dark.isEmpty()) << "built, opened by name and not listed: " << dark.join(u' ').toStdString();
}

TEST(FormRegistryTest, OpensByNameAndAnAbsentFormOpensNothing) {
    FormRegistry r;
    int runs = 0;
    r.add(QStringLiteral("fplain"), QStringLiteral("แบบ"), 5, QStringLiteral("a form"), [&] { ++runs; });
    r.setWithResult(QStringLiteral("frestore"), [&] {
        ++runs;
        return true;
    });
    EXPECT_FALSE(r.open(QStringLiteral("fplain"))); // a form without a result never answers true
    EXPECT_TRUE(r.open(QStringLiteral("frestore")));
    EXPECT_FALSE(r.open(QStringLiteral("fbi101")));
    EXPECT_FALSE(r.has(QStringLiteral("fbi101")));
    EXPECT_EQ(runs, 2);
    // A stand-in keeps the entry's title and rights.
    r.set(QStringLiteral("fplain"), [&] { runs += 10; });
    r.open(QStringLiteral("fplain"));
    EXPECT_EQ(runs, 12);
    EXPECT_EQ(r.find(QStringLiteral("fplain"))->rights, 5);
    r.remove(QStringLiteral("fplain"));
    EXPECT_FALSE(r.has(QStringLiteral("fplain")));
}

} // namespace
} // namespace mrv::test
