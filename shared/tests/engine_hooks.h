// Test hooks of the drawing engine's start-up service (defined in shared/gdip.cpp).
#pragma once

namespace vgk {

// Makes every following engine start-up fail with the status (0 restores normal start-ups).
void SetEngineStartupFailure(int status);
// Number of successful start-ups so far, and of those not yet shut down (this library, all
// threads).
int EngineStartCount();
int RunningEngineCount();

} // namespace vgk
