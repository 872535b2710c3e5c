#pragma once
/// Registers the navigation components for object templates.

namespace sixages {

/// "NavMeshSurface" (settings: an asset path of navigation settings), "NavMeshAgent" (speed, angularSpeed,
/// acceleration, stoppingDistance), "NavGround" (size [x, z], navMarked) and "NavBox" (center, size,
/// navMarked); each also with enabled.
void RegisterNavComponents();

}  // namespace sixages
