#pragma once
// The panels' pictures live in a resource file compiled into the static
// liveview library; nothing references it by symbol, so each panel makes
// sure it is registered before its form loads an icon.
void initPanelResources();
