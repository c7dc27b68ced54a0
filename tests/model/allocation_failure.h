// AllocationFailure: while one is alive, the test program's operator new throws std::bad_alloc for
// large requests, so a test can see what the model does when memory runs out without exhausting
// the machine's memory. Outside such a guard, operator new is plain malloc (allocation_failure.cpp
// replaces the global operator new and delete, single and array, of the model test program).
#pragma once

#include <cstddef>

class AllocationFailure {
public:
    // Requests of at least minBytes fail, after the first `passing` of them have been served.
    explicit AllocationFailure(std::size_t minBytes, int passing = 0);
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    // How many requests have failed so far.
    int Failures() const;
};
