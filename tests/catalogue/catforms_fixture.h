#pragma once
// The catalogue's forms on a small catalogue: consumable types 00001 (three kinds), 00002 (none),
// 00003 (two) and 00011 (one), durable type 00003 (one kind) beside the fixed land and building
// rows; the catalogue's layouts and the Thai fonts for the prints. Helpers open a form as the
// user sees it, type into a box and leave it, and keep a picture of a form to look at.
#include "catalogue/access.h"
#include "catalogue/forms/register.h"
#include "catalogue/locks.h"
#include "catalogue/movements.h"
#include "core/apphooks.h"
#include "core/formregistry.h"
#include "data/typd12.h"
#include "ui/form.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <memory>

#include "prints_fixture.h"
#include "support/formdriving.h"
#include "support/messages.h"
#include "support/modal.h"

namespace mrv::test {

class CatalogueFormsTest : public CataloguePrintTest {
protected:
    void SetUp() override {
        CataloguePrintTest::SetUp();
        clearNotice();
        {
            auto d = machine(1);
            addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
            addType(*d, Register::Consumables, "00002", "วัสดุงานบ้านงานครัว");
            addType(*d, Register::Consumables, "00003", "วัสดุคอมพิวเตอร์");
            addType(*d, Register::Consumables, "00011", "วัสดุไฟฟ้าและวิทยุ");
            const char* office[] = {"กระดาษถ่ายเอกสาร A4", "ปากกาลูกลื่น สีน้ำเงิน", "แฟ้มเอกสาร"};
            for (int i = 0; i < 3; ++i)
                addKind(*d, Register::Consumables, "00001", catalogue::kindCode(i + 1),
                        QString::fromUtf8(office[i]), {{"unit", i == 0 ? "รีม" : "ด้าม"}, {"place", "ห้องพัสดุ"}});
            addKind(*d, Register::Consumables, "00003", "0000001", "หมึกพิมพ์เลเซอร์", {{"unit", "กล่อง"}});
            addKind(*d, Register::Consumables, "00003", "0000002", "แผ่นบันทึกข้อมูล", {{"unit", "แผ่น"}});
            addKind(*d, Register::Consumables, "00011", "0000001", "หลอดไฟฟ้า", {{"unit", "หลอด"}});
            addType(*d, Register::Durable, "00003", "ครุภัณฑ์คอมพิวเตอร์");
            addKind(*d, Register::Durable, "00003", "0000001", "เครื่องคอมพิวเตอร์", {{"unit", "เครื่อง"}});
        }
    }
    void TearDown() override {
        formRegistry() = registry_;
        appHooks() = hooks_;
        catalogue::catalogueHooks() = catalogueHooks_;
        clearNotice();
    }

    // The catalogue's own forms in the registry, as the program lists them.
    void registerCatalogueForms() { catalogue::registerForms(formRegistry()); }
    // A form of another subsystem, listed for this test only; it records that it opened.
    void standIn(const QString& name, std::function<void()> open = {}) {
        formRegistry().set(name, [this, name, open] {
            opened.push_back(name);
            if (open) open();
        });
    }

    // A movement of kind type/kind in year 65, as the posting writes it.
    void receive(const char* type, const char* kind, const Decimal& qty) {
        auto t = engine().table(data::typd12(), 65);
        catalogue::LockSet lock(engine(), {catalogue::wholeTable(*t)});
        catalogue::writeMovement(
            *t, catalogue::receiveMovement({QString::fromLatin1(type), QString::fromLatin1(kind)}, 1, 1,
                                           QDate(2022, 11, 1), QStringLiteral("ร้านสมใจ"),
                                           QStringLiteral("12/2565"), qty, Decimal(10)));
    }

    const Message& lastMessage() const { return s.desktop.messages.last(); }

    template <class F, class... A> std::unique_ptr<F> open(A&&... args) {
        return showForm<F>(std::forward<A>(args)...);
    }

    // The form's contents fit a 1024x768 screen (its frame and title bar taken off) without a
    // scroll area, whatever the screen of the test run (a smaller one gives them one).
    static ::testing::AssertionResult fits(QWidget* form) {
        QSize need = form->sizeHint();
        if (auto* area = form->findChild<QScrollArea*>(QStringLiteral("formScrollArea")))
            need = area->widget()->sizeHint() + QSize(12, 12);
        if (need.width() > 1024 - 16 || need.height() > 768 - 48)
            return ::testing::AssertionFailure() << "the form needs " << need.width() << "x" << need.height();
        return ::testing::AssertionSuccess();
    }
    // A picture of the form, kept for looking at (support/viewing.h).
    static void shot(QWidget* form, const QString& name) { keepPicture(form, name + QStringLiteral(".png")); }

    std::vector<QString> opened;

private:
    FormRegistry registry_ = formRegistry();
    AppHooks hooks_ = appHooks();
    catalogue::CatalogueHooks catalogueHooks_ = catalogue::catalogueHooks();
};

} // namespace mrv::test
