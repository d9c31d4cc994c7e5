// A document form's boxes take a paste as every line box does: the request memo's "เพื่อ" keeps a
// copied spreadsheet cell without its line end, shows it, and stores it as the memo is saved.
#include "docfixture.h"

#include "core/formregistry.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "documents/requests/requests.h"

#include <QClipboard>
#include <QLineEdit>

#include "support/formdriving.h"
#include "support/viewing.h"

namespace mrv::test {
namespace {

using namespace documents;

class BoxPasteTest : public DocumentTest {
protected:
    void TearDown() override {
        form.reset();
        DocumentTest::TearDown();
    }
    FormHost host;
    std::unique_ptr<DocumentForm> form;
};

TEST_F(BoxPasteTest, TheMemosPurposeTakesACopiedCellWithoutItsLineEnd) {
    start();
    registerFamilyWidgets(formRegistry()); // as the program does at start
    newCaseWithLines(cases::Kind::Purchase, 2);
    openHub();
    form = std::make_unique<DocumentForm>(requests::f2nob1(), cases::caseContext(), host, prints);
    ASSERT_TRUE(form->opened());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* purpose = qobject_cast<QLineEdit*>(form->box(QStringLiteral("buyfor")));
    ASSERT_NE(purpose, nullptr);
    purpose->setFocus();
    purpose->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("ใช้ในงานสำนักงาน\r\n"));
    QTest::keyClick(purpose, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(purpose->text(), QStringLiteral("ใช้ในงานสำนักงาน"));
    keepPicture(form, QStringLiteral("f2nob1_pasted.png"));
    EXPECT_EQ(form->model().textOf(QStringLiteral("buyfor")).trimmed(), QStringLiteral("ใช้ในงานสำนักงาน"));
    ASSERT_EQ(form->model().showPage(form->model().def().savePage()), Outcome::Done);
    EXPECT_EQ(storedText("buyfor").trimmed(), QStringLiteral("ใช้ในงานสำนักงาน"));
}

} // namespace
} // namespace mrv::test
