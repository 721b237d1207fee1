#pragma once

#include <ostream>
#include <string>
#include <vector>

// `muddle camera-video --page TARGET --out FILE.y4m [--seconds S]`: the virtual camera held over
// one printed page, as an uncompressed YUV4MPEG2 video (640 x 480, 30 frames a second, 4:2:0),
// the form a browser's fake camera plays. `args` are the words after "camera-video". Returns the
// process exit status.
int runCameraVideoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
