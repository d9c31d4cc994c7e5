/*
 * Works out what the kind panel and the name boxes show for the pointed line, as plain data
 * without touching a widget. The line's code is split into register, type and kind, the catalogue
 * is asked for them, and whatever it lacks comes back blank or zero.
 */
#include "receipt/panel.h"

#include "cases/codes.h"
#include "db/codec.h"

namespace mrv::receipt {

QString sourceName(int price2y) {
    static const std::array<QString, cases::kPriceSources> names = {
        QStringLiteral("ราคาจากคณะกรรมการราคากลาง"),
        QStringLiteral("ราคาจากกรมบัญชีกลาง"),
        QStringLiteral("ราคามาตรฐาน"),
        QStringLiteral("ราคาที่ได้มาจากการสืบจากท้องตลาด"),
        QStringLiteral("ราคาที่เคยซื้อหลังสุดใน 2 ปีงบประมาณ"),
        QStringLiteral("ราคาตามหน่วยงานของรัฐ"),
    };
    // Sources count from 1 and the array from 0; a number out of range gives an empty name.
    if (price2y < 1 || price2y > cases::kPriceSources) return {};
    return names[size_t(price2y - 1)];
}

// Source 3 gives box 3 with VAT inside and box 9 otherwise.
int redBox(int vatMode, int source) {
    return vatMode == cases::kVatInside ? source : source + 6;
}

KindPanel kindPanel(int orderline, const QString& codeown, Catalogue& catalogue, int vatMode, int source) {
    KindPanel p;
    // Set before the early returns, so the red box follows the case's source even on a line
    // without a code.
    p.red = redBox(vatMode, source);
    // This also guards at(0) below against an empty code.
    if (orderline == 0 || codeown.trimmed().isEmpty()) return p;
    const QChar reg = codeown.at(0);
    const bool durable = reg == kDurables;
    // Set before the lookup, so a missing kind replaces the former line's prices with zeros
    // instead of leaving them on display.
    p.pricesFilled = true;
    p.page = durable ? 3 : 1;
    p.page1Enabled = !durable;
    p.page3Enabled = durable;
    // A kind the catalogue lacks shows blanks and zeros.
    const std::optional<Kind> k = catalogue.kind(reg, codeown.mid(1, 5), codeown.mid(6, 7));
    if (!k) return p;
    p.prices = referencePrices(k->prices);
    if (durable) {
        p.durableUnit = k->unit;
        return p;
    }
    p.size = k->size;
    p.unit = k->unit;
    p.place = k->place;
    p.code = k->code;
    p.high = k->high;
    p.low = k->low;
    p.broughtForward = k->broughtForward;
    p.durableUnit = k->unit;
    return p;
}

cases::PointedLine pointedNames(int orderline, const QString& codeown, Catalogue& catalogue) {
    cases::CatalogueNames names;
    // Both lambdas hold the catalogue by reference and read the register from the first character,
    // so reg must not be empty.
    names.typeName = [&](const QString& reg, const QString& type) {
        return db::rtrimmed(catalogue.typeName(reg.at(0), type));
    };
    names.kindName = [&](const QString& reg, const QString& type, const QString& kind) {
        const std::optional<Kind> k = catalogue.kind(reg.at(0), type, kind);
        return k ? db::rtrimmed(k->name) : QString();
    };
    return cases::pointedLine(orderline, codeown, names);
}

} // namespace mrv::receipt
