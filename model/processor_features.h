// Which vector instruction sets the processor runs and the operating system saves the registers of,
// for the integrator's choice of kernel (integration_settings.h). A set counts only when both hold:
// a kernel using registers the system does not save on a thread switch would compute garbage.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define KOVI_HAS_X86_KERNELS 1
// AVX2: the processor reports it and the system saves the 256-bit registers.
bool CpuHasAvx2();
// AVX-512F (and AVX2, which the 8-lane kernel also uses): the processor reports them and the
// system saves the 512-bit registers and the mask registers.
bool CpuHasAvx512();
#endif
