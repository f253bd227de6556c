#pragma once
// Makes the upload windows' compiled-in pictures available (the library is
// static, so its resources are registered on first use).
void ensureUploadResources();
