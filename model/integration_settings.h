// How CKBodySystem integrates (ComputeDerivatives, Step, Advance), for the whole program: the path,
// and the threads that the fast paths use. The batch mode sets the threads from --threads, the window
// program from its setting; the tests and benchmarks also select the path. Every path gives the
// same bits; they differ only in speed and memory.
//
// These settings are read by every derivative evaluation: set them from the thread that ticks,
// never while a tick runs.
#pragma once

#include "model/rate_columns.h"
#include "model/value_range.h"

class CKWorkerPool;

enum class IntegrationPath {
    Plain,  // the reference loops of integrator.cpp: the calling thread, the cubes matrix
    Scalar, // the fast evaluation one lane wide: threads, no count × count matrix
    Avx2,   // the fast evaluation four lanes wide, on a processor with AVX2
    Avx512, // the fast evaluation eight lanes wide, on a processor with AVX-512F
};

// Whether the processor runs the path and it has not been turned off.
bool IsIntegrationPathAvailable(IntegrationPath path);
// Turns a fast path off as if the processor lacked it, or on again where it has it: the tests run
// each path the processor has through the choice below. Scalar and Plain stay available; a path
// in force that is turned off gives way to the fastest one left.
void SetIntegrationPathOff(IntegrationPath path, bool off);
// The widest available path, Avx512, Avx2 or Scalar: the path in force until SetIntegrationPath.
IntegrationPath FastestIntegrationPath();
// Selects the path of every later evaluation; a path the processor cannot run is refused (false).
bool SetIntegrationPath(IntegrationPath path);
// The kernel of the current path (rate_columns.h); nullptr for Plain.
RateKernel CurrentRateKernel();

// The thread counts a user may ask for (the settings file, the batch mode).
constexpr CKRange<unsigned> kIntegrationThreadsRange{1, 256};
// Threads of the fast paths, the ticking thread included; 0 means one for each core the system
// reports (the default).
void SetIntegrationThreads(unsigned threads);
// The threads asked for, 0 resolved to the cores (the pool has fewer if the system refuses them).
unsigned IntegrationThreads();
// The pool with IntegrationThreads() threads, made on first use after a change.
CKWorkerPool& IntegrationPool();
