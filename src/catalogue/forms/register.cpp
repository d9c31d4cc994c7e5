/*
 * Fills the registry with the catalogue's forms, each under a name with its caption, right,
 * description and opening function. The two searches share a helper that turns the session's
 * dta(33) into a register. Callers reach the forms by these names, so a changed name breaks
 * whoever opens it.
 */
#include "catalogue/forms/register.h"

#include "catalogue/access.h"
#include "catalogue/forms/fsinka101.h"
#include "catalogue/forms/ftb101.h"
#include "catalogue/forms/ftb101_1.h"
#include "catalogue/forms/ftb107.h"
#include "catalogue/forms/searchdialog.h"
#include "catalogue/search.h"
#include "core/formregistry.h"
#include "core/session.h"

namespace mrv::catalogue {

namespace {

// Only 3 selects the durable register. Every other number, 2 included, falls to consumables, so a
// search always has a register to work on.
Register shownRegister() {
    return session().dta.number(33) == Decimal(3) ? Register::Durable : Register::Consumables;
}

} // namespace

void registerForms(FormRegistry& r) {
    // The forms behind the menu (and opened by other forms too: the rights are checked on every road).
    r.add(QStringLiteral("ftb101"), QStringLiteral("ทะเบียน/ประเภท/ชนิด"), kCatalogueRight,
          QStringLiteral("the catalogue of types and kinds in the mode of dta(52): keep, change a receipt "
                         "line's code, choose a goods barcode's code or a durable kind"),
          openFtb101);
    r.add(
        QStringLiteral("fsinka101"), QStringLiteral("กำหนด สินค้า/บาร์โค้ด"), kGoodsBarcodeRight,
        QStringLiteral("the goods barcodes and the transfer code each stands for (dta(56) 3: add dta(54)'s)"),
        openFsinka101);
    // Opened by other forms.
    r.add(QStringLiteral("ftb101_1"), QStringLiteral("เพิ่มรายการในใบเสร็จใหม่"), kCatalogueRight,
          QStringLiteral("the receipt editor's line picker: a catalogue kind appended as a new line"),
          openFtb101_1);
    // The register is read inside the lambda, at each opening. Evaluated here instead, it would
    // stay fixed at whatever dta(33) held during registration.
    r.add(QStringLiteral("ftb102"), QStringLiteral("ค้นหา ประเภท"), 0,
          QStringLiteral("type search of the register in dta(33)"),
          [] { runSearch(typeSearch(shownRegister())); });
    // The same late reading of dta(33) applies here.
    r.add(QStringLiteral("ftb103"), QStringLiteral("ค้นหา ชนิด"), 0,
          QStringLiteral("kind search within the current type of the register in dta(33)"),
          [] { runSearch(kindSearch(shownRegister())); });
    r.add(QStringLiteral("ftb107"), QStringLiteral("พิมพ์ บาร์โค้ด"), 0,
          QStringLiteral("kind marks and barcode labels of the register in dta(33)"), openFtb107);
    r.add({QStringLiteral("fsinka102"), QStringLiteral("ค้นหา สินค้า/บาร์โค้ด"), 0,
           QStringLiteral("goods search (sinka)"), fsinka102});
}

} // namespace mrv::catalogue
