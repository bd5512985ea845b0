#pragma once
// Installs the renderers of the kinds the kernel draws itself (dimensions,
// supports, filled polygons) into the line plotter and the rendering
// dispatch. Called once at start-up.
void InstallKindRenderers();
