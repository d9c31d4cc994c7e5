#pragma once
// The accounts' forms on a small school: paper (type 2, kind 15) brought forward 10 with 17
// movements over two account pages, stored out of date order; files (kind 16) with one issue to
// another department and person; pencils (kind 17) without movements; two departments, two people,
// the year's parent agencies and the server's date. openAccount() builds the snapshot of the paper
// as the catalogue form's F11 does.
#include "catalogue/browser.h"
#include "catalogue/forms/registeraccounts.h"
#include "catalogue/snapshot.h"
#include "core/formregistry.h"
#include "data/address.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/namebu.h"
#include "data/tpd12tmp.h"
#include "settings/pickers.h"
#include "ui/mastergrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <memory>

#include "accounts_fixture.h"
#include "printrecorder.h"
#include "support/keys.h"
#include "support/messages.h"
#include "support/modal.h"
#include "support/viewing.h"

namespace mrv::test {

class AccountFormsTest : public AccountsTest {
protected:
    const KindKey paper = kindOf(2, 15);
    const KindKey files = kindOf(2, 16);

    void SetUp() override {
        AccountsTest::SetUp();
        clearNotice();
        {
            auto d = machine(1);
            addType(*d, Register::Consumables, "00002", "วัสดุสำนักงาน");
            addKind(*d, Register::Consumables, "00002", "0000015", "กระดาษ A4 80 แกรม",
                    {{"size", "A4 สีขาว"},
                     {"unit", "รีม"},
                     {"place", "ห้องพัสดุ ชั้น 2"},
                     {"code", "P-15"},
                     {"n_high65", Decimal(50)},
                     {"n_low65", Decimal(5)},
                     {"konglear65", Decimal(10)},
                     {"n_high66", Decimal(900)},
                     {"konglear66", Decimal(700)}});
            addKind(*d, Register::Consumables, "00002", "0000016", "แฟ้มเอกสาร", {{"unit", "แฟ้ม"}});
            addKind(*d, Register::Consumables, "00002", "0000017", "ดินสอดำ", {{"unit", "แท่ง"}});
            for (int i = 0; i < 14; ++i)
                post(*d, 65, issued(paper, QDate(2021, 11, 1).addDays(i), Decimal(1), 2, 7, 200 + i));
            post(*d, 65, issued(paper, QDate(2022, 2, 1), Decimal(30), 7, 8, 101));
            post(*d, 65, received(paper, QDate(2022, 3, 1), Decimal("12.5"), Decimal(0), 9, 4));
            post(*d, 65, received(paper, QDate(2021, 10, 5), Decimal(20), Decimal("115.5"), 3, 1));
            post(*d, 65, issued(files, QDate(2022, 1, 10), Decimal("2.5"), 7, 8, 150));
            auto kgroup = d->table(data::kgroup());
            for (auto [id, name] : {std::pair{2, "วิชาการ"}, std::pair{7, "การเงิน"}})
                kgroup->append({{"recno_id", id},
                                {"idno", id},
                                {"bar", QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'))},
                                {"part", QStringLiteral("กลุ่มบริหารงาน%1").arg(QString::fromUtf8(name))},
                                {"yopart", name}});
            auto namebu = d->table(data::namebu(), 65);
            namebu->append({{"idno", 7}, {"sname", "นาย"}, {"name", "สมชาย ใจดี"}});
            namebu->append({{"idno", 8}, {"sname", "ว่าที่ร้อยตรี"}, {"name", "สุดา มีสุข"}});
            d->table(data::address(), 65)
                ->write(1, {{"sangkad1", "สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"},
                            {"sangkad2", "สำนักงานเขตพื้นที่การศึกษามัธยมศึกษาขอนแก่น"}});
            d->table(data::kaddress())->write(1, {{"curentday", QDate(2024, 9, 30)}});
        }
        start();
        work("kgroup").top();
        work("namebu").top();
        FormRegistry& r = formRegistry();
        r.clear();
        catalogue::registerAccountForms(r);
    }
    void TearDown() override {
        settings::clearPickerScript();
        formRegistry().clear();
    }

    // The paper's account built as the catalogue form's account button builds it.
    void openAccount() {
        catalogue::Browser b(catalogue::BrowserMode::Keep, catalogue::Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(2));
        ASSERT_FALSE(b.kindNumberLeft(15));
        ASSERT_TRUE(catalogue::buildCatalogueAccount(b).built);
    }

    template <class F> std::unique_ptr<F> open() {
        auto f = std::make_unique<F>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QApplication::processEvents();
        return f;
    }

    const Message& lastMessage() const { return s.desktop.messages.last(); }

    // Types into a box as the user does (its text replaced).
    static void enterText(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        box->del();
        typeText(box, text);
    }

    // Types into a grid cell as the user does and leaves it with Enter.
    static void typeIntoCell(MasterGrid* grid, int row, int column, const QString& text) {
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentCell(row, column);
        grid->edit(grid->model()->index(row, column));
        auto* editor =
            QApplication::focusWidget() ? qobject_cast<QLineEdit*>(QApplication::focusWidget()) : nullptr;
        ASSERT_NE(editor, nullptr) << "the cell took no typing";
        editor->selectAll();
        typeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits from the event loop
    }

    // What a field of the snapshot and of the stored movements hold.
    db::Value snapshotValue(qint64 recno, const QString& field) {
        return stored(engine(), data::tpd12tmp(), recno, field);
    }
    db::Value movementValue(qint64 recno, const QString& field) {
        auto t = engine().table(data::typd12(), 65);
        return t->readRow(recno)[size_t(t->def().fieldIndex(field))];
    }

    // The form as the user sees it, kept for looking at.
    static void keepPicture(QWidget* w, const QString& name) {
        test::keepPicture(w, QStringLiteral("acct_%1.png").arg(name));
    }

    // A form fits the smallest screen the program runs on, frame and title bar included.
    static ::testing::AssertionResult fitsSmallScreen(QWidget* w) {
        // On a screen smaller than the form (the tests' own may be) its boxes went into a scroll area.
        if (auto* area = w->findChild<QScrollArea*>(QStringLiteral("formScrollArea"))) w = area->widget();
        const QSize need = w->sizeHint().expandedTo(w->minimumSizeHint());
        if (need.width() + 16 <= 1024 && need.height() + 48 <= 768) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << need.width() << "x" << need.height();
    }
};

} // namespace mrv::test
