#pragma once
// Address conversion of the system (inet_pton, in_addr, in6_addr): Winsock.
#include <winsock2.h>
#include <ws2tcpip.h>
