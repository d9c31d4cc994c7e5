// The hub's receipt buttons reach the receipt's real forms through the registry of forms, on the
// hub's case.
#include "receipt/forms/fbi104.h"
#include "receipt/forms/fbi107.h"
#include "receipt/forms/register.h"

#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QPushButton>

#include "formsfixture.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

using namespace receipt;

class HubRoadTest : public ReceiptFormTest {
protected:
    void TearDown() override {
        formRegistry().remove(QStringLiteral("fbi104"));
        formRegistry().remove(QStringLiteral("fbi107"));
        ReceiptFormTest::TearDown();
    }
};

TEST_F(HubRoadTest, F2OpensTheEditorAndF3ThePrintOfTheHubsCase) {
    openCase();
    catalogue();
    receiptOf(3);
    receipt::registerForms(formRegistry());
    cases::Hub h([](const QString& f) { return formRegistry().has(f); },
                 [](const QString& f) { formRegistry().open(f); });
    h.open();
    h.refresh();
    ASSERT_TRUE(h.enabled(cases::HubKey::F2));
    ASSERT_TRUE(h.enabled(cases::HubKey::F3));

    int editorRows = -1;
    whenModal<fbi104>([&](fbi104* f) {
        editorRows = f->visibleGrid()->model()->rowCount();
        QTest::keyClick(f->visibleGrid(), Qt::Key_Escape);
    });
    EXPECT_EQ(h.pressFixed(cases::HubKey::F2), cases::PressOutcome::Opened);
    EXPECT_EQ(editorRows, 3);
    // The editor's close issued the coded lines' quantities: it was the real editor on this case.
    EXPECT_EQ(lineField(3, "unitout").toNumber(), Decimal(3));

    QString vendor;
    whenModal<fbi107>([&](fbi107* f) {
        vendor = f->vendorBox()->text().trimmed();
        f->endButton()->click();
    });
    EXPECT_EQ(h.pressFixed(cases::HubKey::F3), cases::PressOutcome::Opened);
    EXPECT_EQ(vendor, QStringLiteral("ห้างหุ้นส่วนจำกัด รุ่งเรืองพาณิชย์ ขอนแก่น"));
}

} // namespace
} // namespace mrv::test
