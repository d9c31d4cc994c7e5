/*
 * Text from a barcode box is padded or cut to the box's width before it is judged blank, end or
 * code. A code then becomes a line's transfer code, text, unit name and useful life, taken from a
 * kind or from a goods barcode. That item can change an existing line or, through scannedLine,
 * start a new one.
 */
#include "receipt/scan.h"

#include "db/codec.h"

namespace mrv::receipt {

namespace {

QString lifeOf(const QString& transferCode) {
    return transferCode.startsWith(kDurables) ? kNewLife : kNoLife;
}

CodeChange itemOf(const Kind& k) {
    return {k.transferCode(), k.name, k.unit, lifeOf(k.transferCode())};
}

} // namespace

QString scanned(const QString& box, int width) {
    return db::padToChars(db::cutToChars(box, width), width);
}

ScanInput classify(const QString& box, int width) {
    const QString s = scanned(box, width);
    if (s.trimmed().isEmpty()) return ScanInput::Blank;
    if (s == QStringLiteral("0") + QString(width - 1, u' ')) return ScanInput::End;
    return ScanInput::Code;
}

Resolved resolveCode(Catalogue& catalogue, const QString& code, const std::function<bool()>& caseUnchanged) {
    const QString c = scanned(code, kScanWidth);
    if (c.startsWith(kConsumables) || c.startsWith(kDurables)) {
        if (std::optional<Kind> k = catalogue.kindByBarcode(c)) return {Resolution::Found, itemOf(*k)};
    } else if (caseUnchanged && !caseUnchanged()) {
        return {Resolution::Changed, {}};
    }
    const std::optional<GoodsBarcode> g = catalogue.goods(c);
    if (!g) return {Resolution::NotFound, {}};
    // Padding to 13 characters lets at(0) be read even from an empty transfer code, and gives the
    // three key parts their full widths: 1 + 5 + 7.
    const QString t = scanned(g->transferCode, kScanWidth);
    const QChar reg = t.at(0);
    if (!catalogue.kind(reg, t.mid(1, 5), t.mid(6, 7))) return {Resolution::KindMissing, {}};
    return {Resolution::Found, {t, g->name, g->unit, lifeOf(t)}};
}

NewLine scannedLine(const CodeChange& item) {
    NewLine l;
    l.codeown = item.codeown;
    l.raykan = item.raykan;
    l.unit = Decimal(1);
    l.nameunit = item.nameunit;
    l.y_sub = item.y_sub;
    return l;
}

} // namespace mrv::receipt
