// The rights of every road into the catalogue form and the goods-barcode register: the menu entry of
// their own rights index has passed its gate; any other form that opens them asks whether the
// logged-in user holds the right, and without it they open to choose only. And the catalogue's
// forms as the registry lists them.
#include "catalogue/access.h"
#include "core/dispatcher.h"
#include "core/formregistry.h"

#include "catforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Access;
using catalogue::kCatalogueRight;
using catalogue::kGoodsBarcodeRight;

class RoadsTest : public CatalogueFormsTest {
protected:
    void SetUp() override {
        CatalogueFormsTest::SetUp();
        start();
        appHooks().fmenupa = [] { return true; };
        appHooks().chooseYear = [] {
            openYear(QStringLiteral("65"));
            return true;
        };
        catalogue::catalogueHooks().userHasRight = [](int index) { return index == kGoodsBarcodeRight; };
        // Each form says with which access it would open; the goods register opens the catalogue (F2)
        // and the case list the catalogue and the goods register (the hub, the receipt editor).
        formRegistry().set("ftb101",
                           [this] { seen << QStringLiteral("ftb101 %1").arg(name(kCatalogueRight)); });
        formRegistry().set("fsinka101", [this] {
            seen << QStringLiteral("fsinka101 %1").arg(name(kGoodsBarcodeRight));
            formRegistry().open("ftb101");
        });
        formRegistry().set("fbi101", [] {
            formRegistry().open("ftb101");
            formRegistry().open("fsinka101");
        });
    }
    static QString name(int index) {
        return catalogue::accessNow(index) == Access::Upkeep ? QStringLiteral("upkeep")
                                                             : QStringLiteral("choose");
    }
    QStringList seen;
};

TEST_F(RoadsTest, OnlyTheMenuEntryOfTheFormsOwnRightPassesWithoutTheUsersRight) {
    struct Case {
        int code;
        QStringList seen;
    };
    for (const Case& c : {Case{201, {"ftb101 upkeep"}}, Case{113, {"fsinka101 upkeep", "ftb101 choose"}},
                          Case{206, {"ftb101 choose", "fsinka101 upkeep", "ftb101 choose"}}}) {
        seen.clear();
        wmenu(c.code);
        EXPECT_EQ(seen, c.seen) << c.code;
    }
    // Outside any menu entry every road is another form's.
    EXPECT_EQ(catalogue::roadTo(kCatalogueRight), catalogue::Road::Other);
    catalogue::catalogueHooks().userHasRight = [](int) { return true; };
    seen.clear();
    wmenu(206);
    EXPECT_EQ(seen, (QStringList{"ftb101 upkeep", "fsinka101 upkeep", "ftb101 upkeep"}));
}

TEST_F(RoadsTest, TheCatalogueFormsAreListedWithTheirRights) {
    FormRegistry r;
    catalogue::registerForms(r);
    for (const auto& [form, rights] : std::vector<std::pair<QString, int>>{{"ftb101", 22},
                                                                           {"ftb101_1", 22},
                                                                           {"fsinka101", 13},
                                                                           {"ftb102", 0},
                                                                           {"ftb103", 0},
                                                                           {"ftb107", 0},
                                                                           {"fsinka102", 0}}) {
        const FormEntry* e = r.find(form);
        ASSERT_NE(e, nullptr) << form.toStdString();
        EXPECT_EQ(e->rights, rights) << form.toStdString();
    }
    EXPECT_EQ(menuFormName(201), "ftb101");
    EXPECT_EQ(menuFormName(113), "fsinka101");
}

} // namespace
} // namespace mrv::test
