/*
 * Encodes text as a barcode with libzint and answers either its bars, rescaled to fractions of the
 * symbol, or an error text with no bars.
 */
#include "report/barcode.h"

#include <zint.h>

#include <memory>

namespace mrv::report {

BarcodeResult encodeBarcode(Symbology symbology, const QString& data) {
    BarcodeResult out;
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol) {
        out.error = QStringLiteral("libzint: out of memory");
        return out;
    }
    symbol->symbology = symbology == Symbology::Code39 ? BARCODE_CODE39 : BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0; // the layout sets the text in its own font
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), 0);
    // Codes below ZINT_ERROR are warnings: libzint has still built a symbol, so its bars are used.
    if (rc >= ZINT_ERROR) {
        out.error = QString::fromUtf8(symbol->errtxt);
        return out;
    }
    const zint_vector* v = symbol->vector;
    if (!v || v->width <= 0 || v->height <= 0) {
        out.error = QStringLiteral("libzint: empty symbol");
        return out;
    }
    // In a symbol 200 wide, a bar at x 20 and 2 wide becomes x 0.1, width 0.01.
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        out.bars.emplace_back(r->x / v->width, r->y / v->height, r->width / v->width, r->height / v->height);
    return out;
}

} // namespace mrv::report
