#pragma once

// Makes the frame and then every dialog once, in their fixed order, as the program starts.
void createForms();
// Frees the dialogs and the frame after the event loop has ended.
void destroyForms();
