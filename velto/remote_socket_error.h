#pragma once

#include <string>

// The remote client's text for a socket that could not be made, by the
// Windows Sockets error number the texts were written for; "" for any other.
std::string RapiSocketErrorText(int windowsSocketsError);

// The Windows Sockets error number of a system error (errno) met in making a
// socket; 0 when it has none.
int RapiWindowsSocketsError(int systemError);

// "Socket kon niet geïninitialiseerd worden op poort <port>:\n<text>".
std::string RapiSocketNotCreatedText(long port, int systemError);
