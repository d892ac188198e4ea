// the computer's choice of card; see computer.h
