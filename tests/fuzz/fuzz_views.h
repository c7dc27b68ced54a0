// What every fuzzer does with a simulation it managed to load: save it again, draw it into two small
// views and run a few timer messages, so that hostile values also go through the drawing and the
// integrator. Large lists get no ticks, to keep each input fast.
#pragma once

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/offscreen_window.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"

#include <memory>

inline void ExerciseLoadedSimulation(CKSimulation& simulation) {
    CMemFile stored;
    CArchive archive(&stored, CArchive::store);
    simulation.Store(archive);
    archive.Close();

    COffscreenWindow left(64, 48);
    COffscreenWindow right(64, 48);
    simulation.screen.SetViewSize(64, 48);
    CImageDC leftDc(left.Image(), &left);
    simulation.DrawAll(leftDc, Eye::Left);
    CImageDC rightDc(right.Image(), &right);
    simulation.DrawAll(rightDc, Eye::Right);
    const int ticks = simulation.current.count <= 16 ? 3 : 0;
    for (int i = 0; i < ticks; ++i)
        simulation.Tick(&left, &right);
}
