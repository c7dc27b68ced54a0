// DDV_Range: the data exchange's range checks with their bounds taken from the CKRange that defines the
// limit, so a dialog and every other check of the same value share one definition.
#pragma once

#include "model/value_range.h"
#include "platform/qt/data_exchange.h"

inline void DDV_Range(CDataExchange& dx, double value, const CKRange<double>& range) {
    DDV_MinMaxDouble(dx, value, range.min, range.max);
}

inline void DDV_Range(CDataExchange& dx, UINT value, const CKRange<UINT>& range) {
    DDV_MinMaxUInt(dx, value, range.min, range.max);
}
