// The print of all accounts from the catalogue form as the program opens it: its button enabled
// (the headings chooser listed), the headings chooser first, the questions, every page of each kind
// with movements while the catalogue form hides, and a stop after a page.
#include "app/registerforms.h"
#include "catalogue/forms/catalogueview.h"
#include "catalogue/forms/ftb101.h"
#include "catalogue/forms/ftb104.h"
#include "catalogue/forms/headingspanel.h"
#include "ui/zkclass.h"

#include <QPushButton>

#include "accountforms_fixture.h"

namespace mrv::test {
namespace {

using Button = catalogue::CatalogueView::Button;

class AllAccountsForm : public AccountFormsTest {
protected:
    void SetUp() override {
        AccountFormsTest::SetUp();
        registerProgramForms(formRegistry());
    }
};

TEST_F(AllAccountsForm, HeadingsFirstThenEveryPageOfTheKindsWithMovements) {
    bool opened = false;
    whenModal<catalogue::ftb101>([&](catalogue::ftb101* catalogueForm) {
        opened = true;
        struct Ends { // whatever the checks found, the form's modal run ends
            QDialog* f;
            ~Ends() {
                if (f->isVisible()) f->QDialog::done(QDialog::Rejected);
            }
        } ends{catalogueForm};
        QPushButton* printAll = catalogueForm->view()->button(Button::PrintAll);
        EXPECT_EQ(printAll->text(), "พิมพ์บัญชีวัสดุสิ้นเปลืองทั้งหมด");
        ASSERT_TRUE(printAll->isEnabled());
        PrintRecorder printed(catalogueForm);
        bool chooserFirst = false;
        whenModal<catalogue::ftb104>([&](catalogue::ftb104* h) {
            chooserFirst = messages().empty();
            EXPECT_TRUE(fitsSmallScreen(h));
            keepPicture(h, "ftb104");
            EXPECT_FALSE(h->windowFlags() & Qt::WindowCloseButtonHint);
            enterText(h->headings()->affiliationBox(), "สพม.ขอนแก่น");
            QTest::keyClick(h->okButton(), Qt::Key_Escape);
        });
        // Every kind, straight to the printer, and on after each page.
        s.desktop.messages.answers = {Answer::Yes, Answer::No, Answer::Ok, Answer::Ok, Answer::Ok};
        QTest::mouseClick(printAll, Qt::LeftButton);
        EXPECT_TRUE(chooserFirst);
        ASSERT_EQ(printed.jobs.size(), 3u); // paper's two pages, the files' one; the pencils have none
        for (const PrintedJob& j : printed.jobs) {
            EXPECT_EQ(j.layout, "repd103");
            EXPECT_EQ(j.target, PrintTarget::Printer);
            EXPECT_FALSE(j.formVisible);
            EXPECT_EQ(j.dta[8], db::Value("สพม.ขอนแก่น"));
            EXPECT_EQ(j.dta[9], db::Value(kTestSchool));
        }
        EXPECT_EQ(printed.jobs[1].dta[18], db::Value("2/15/2 (2/2565)"));
        EXPECT_EQ(printed.jobs[2].dta[18], db::Value("2/16/1 (1/2565)"));
        EXPECT_TRUE(catalogueForm->isVisible());

        // In preview, stopped after the first page.
        printed.jobs.clear();
        s.desktop.messages.shown.clear();
        whenModal<catalogue::ftb104>([](catalogue::ftb104* h) { h->close(); });
        s.desktop.messages.answers = {Answer::Yes, Answer::Yes, Answer::Cancel};
        QTest::mouseClick(printAll, Qt::LeftButton);
        ASSERT_EQ(printed.jobs.size(), 1u);
        EXPECT_EQ(printed.jobs[0].target, PrintTarget::Preview);
        EXPECT_EQ(s->dta(9),
                  db::Value("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน")); // closing the chooser hands its texts on too
        EXPECT_TRUE(catalogueForm->isVisible());
        catalogueForm->close(); // its close box, as "จบ Esc"
        EXPECT_FALSE(catalogueForm->isVisible());
    });
    formRegistry().open(QStringLiteral("ftb101"));
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace mrv::test
