#pragma once
// The modules the media library hands files to: upload, comparison and
// whiteboard. They are reached through weak references, so that the library
// links into programs and tests that do without them (the file layer's tests,
// the benchmarks); each answers null when no such module is linked. Corvik2's
// host links all three.

class ImageComparsionIntf;
class UploadIntf;
class WhiteboardUIIntf;

namespace NeighbourModules {
UploadIntf* acquireUpload();
ImageComparsionIntf* acquireComparison();
WhiteboardUIIntf* acquireWhiteboard();
}
