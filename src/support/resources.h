#pragma once

// The pictures compiled into the program; a static library's resources must be registered by hand.
void initVeloraResources();
