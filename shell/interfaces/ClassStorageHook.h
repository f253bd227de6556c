#pragma once
// Class storage (backup, restore, import) plugs itself into the class
// database service and the class windows through this function, which the
// module host calls before it acquires the class management. It is a weak
// reference: a program or test without class storage links no such function
// and the host skips the call.

extern "C" void kiru_class_storage_install() __attribute__((weak));
