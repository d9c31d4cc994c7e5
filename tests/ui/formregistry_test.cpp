// The registry of forms as the program fills it: the menu's forms are there by the names the menu
// codes give, with the rights index the menu's gate checks, a title and an explanation each; a form
// of a subsystem not built yet is absent, so its menu line stays disabled.
#include "core/dispatcher.h"
#include "core/formregistry.h"
#include "settings/forms/register.h"
#include "users/forms/register.h"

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
