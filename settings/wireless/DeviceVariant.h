#pragma once

// Which program builds a wireless-camera window: Corvik2 (the presenter) or
// the device-setting tool. Each window lists the differences it makes.
enum class DeviceVariant { Presenter, DeviceSetting };
