#pragma once
// Barcodes through libzint, as bars in the unit box (0..1 across, 0..1 down) that a layout item scales.

#include "report/layout.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace mrv::report {

struct BarcodeResult {
    std::vector<QRectF> bars; // fractions of the symbol's width and height
    QString error;            // libzint's reason when the data cannot be encoded
};

BarcodeResult encodeBarcode(Symbology symbology, const QString& data);

} // namespace mrv::report
