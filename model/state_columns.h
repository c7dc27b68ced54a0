// CKStateColumns: the working state of the fast integration (block_integrator.cpp) as columns of
// doubles, one column per component, laid out over one buffer of kColumns × PaddedCount(count)
// doubles. The kernels read positions and G·masses from columns (rate_columns.h), and the stage
// updates, done by each thread for its own bodies, run over columns too.
//
// A derivative evaluation reads the trial positions of every body while the threads write the next
// trial state of their own bodies, so the trial positions have two columns each, and successive
// evaluations take them in turn. Everything else is read and written by the thread of its body only.
#pragma once

#include "model/rate_columns.h"

#include <cstddef>

struct CKColumn3 {
    double* x;
    double* y;
    double* z;
};

struct CKStateColumns {
    static constexpr std::size_t kColumns = 28;

    // Columns over storage, padded doubles each.
    CKStateColumns(double* storage, std::size_t padded) {
        auto next = [&storage, padded] {
            double* column = storage;
            storage += padded;
            return column;
        };
        auto next3 = [&next] { return CKColumn3{next(), next(), next()}; };
        gm = next();
        position[0] = next3();
        position[1] = next3();
        velocity = next3();
        startPosition = next3();
        startVelocity = next3();
        positionRate = next3();
        velocityRate = next3();
        positionSum = next3();
        velocitySum = next3();
    }

    double* gm;              // G·mass, fixed during an integration
    CKColumn3 position[2];   // the trial positions (W), in the two columns in turn
    CKColumn3 velocity;      // the trial velocities (W)
    CKColumn3 startPosition; // the state at the start of the step (X)
    CKColumn3 startVelocity; //
    CKColumn3 positionRate;  // the rates (D); the rate of position keeps its value when the
    CKColumn3 velocityRate;  // velocity is out of range, from evaluation to evaluation
    CKColumn3 positionSum;   // the weighted sums of the rates over the stages (S)
    CKColumn3 velocitySum;   //
};

// count rounded up to a whole number of kRateBlock.
constexpr std::size_t PaddedCount(std::size_t count) {
    return (count + kRateBlock - 1) / kRateBlock * kRateBlock;
}
