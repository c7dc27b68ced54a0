// The model test program's operator new and delete: plain malloc and free, except that requests
// an AllocationFailure guard selects throw std::bad_alloc.
#include "allocation_failure.h"

#include <cstdlib>
#include <new>

namespace {

bool armed = false;
std::size_t failingSize = 0;
int passesLeft = 0;
int failures = 0;

} // namespace

AllocationFailure::AllocationFailure(std::size_t minBytes, int passing) {
    failingSize = minBytes;
    passesLeft = passing;
    failures = 0;
    armed = true;
}

AllocationFailure::~AllocationFailure() {
    armed = false;
}

int AllocationFailure::Failures() const {
    return failures;
}

void* operator new(std::size_t n) {
    if (armed && n >= failingSize) {
        if (passesLeft == 0) {
            ++failures;
            throw std::bad_alloc();
        }
        --passesLeft;
    }
    if (void* p = std::malloc(n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t n) {
    return ::operator new(n);
}

// The library's nothrow forms would come from the sanitizer's allocator, and the deletes below free
// what they give.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept {
    return ::operator new(n, tag);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
