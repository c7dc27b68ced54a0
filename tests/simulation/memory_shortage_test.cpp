// Installing 9999 bodies when the address space is nearly used up: the installation fails with
// std::bad_alloc and the simulation keeps its previous bodies and tables. The limit is lowered in a
// child process, which reports back by its exit status; the sanitizers reserve address space of their
// own, so the test is left out under them.
#include "simulation/random_objects.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KOVI_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOVI_UNDER_ASAN 1
#endif
#endif

#ifndef KOVI_UNDER_ASAN
namespace {

// The size of this process's address space in bytes.
rlim_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

enum Outcome { Kept = 0, NoFailure = 1, Changed = 2 };

int InstallUnderLimit(CKSimulation& simulation, const CKBodyList& many) {
    const rlim_t limit = AddressSpaceInUse() + (1u << 20);
    const rlimit lowered{limit, limit};
    if (setrlimit(RLIMIT_AS, &lowered) != 0)
        return NoFailure;
    // Tests run before this one in the same process leave freed heap that the installation could
    // reuse without new address space: take all of it, then give back 1 MB, so that the
    // installation starts but cannot finish.
    struct Block {
        Block* next;
    };
    Block* held = nullptr;
    while (void* memory = std::malloc(64 << 10)) {
        auto* block = static_cast<Block*>(memory);
        block->next = held;
        held = block;
    }
    for (int freed = 0; freed < 16 && held != nullptr; ++freed) {
        Block* next = held->next;
        std::free(held);
        held = next;
    }
    try {
        InstallRandomBodies(simulation, many, 4);
        return NoFailure;
    } catch (const std::bad_alloc&) {
    }
    const bool kept = simulation.current.count == 3 && simulation.initial.count == 3 &&
                      simulation.leftColors.count == 4 && simulation.rightColors.count == 4 &&
                      simulation.current.bodies[2].position.z == 3.0;
    return kept ? Kept : Changed;
}

} // namespace
#endif

TEST(MemoryShortage, AFailedInstallationKeepsThePreviousState) {
#ifdef KOVI_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer needs more address space than the test allows";
#else
    CKSimulation simulation;
    CKBodyList three(3);
    three.bodies[2].SetPosition({0, 0, 3});
    simulation.SetBodies(three);
    const CKBodyList many(kMaxBodies, 1.0, 1.0, 1.0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(InstallUnderLimit(simulation, many));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Kept) << "1: the installation did not fail, 2: it changed the simulation";
#endif
}
