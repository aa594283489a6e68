#pragma once
// Thrown at a pause of the play video when the game window was closed meanwhile: the driver
// catches it and runs its closing sequence.
namespace gv::video {
struct VideoStopped {};
}  // namespace gv::video
