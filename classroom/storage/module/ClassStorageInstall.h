#pragma once
// Puts class storage into the running program: the package operations on
// the class-database service (with the cloud transfer) and the storage
// dialog behind the class list window's storage button. Corvik2 calls it
// when it builds its modules, before the class windows are made.

void installClassStorage();

// The same under a C name, which the program host reaches through a weak
// reference, so that the host does not depend on this library.
extern "C" void kiru_class_storage_install();
