#TITLE Ansi Characters
#T ! 33
!
#T " 34
"
#T # 35
#
#T $ 36
$
#T % 37
%
#T & 38
&
#T ' 39
'
#T ( 40
(
#T ) 41
)
#T * 42
*
#T + 43
+
#T , 44
,
#T - 45
-
#T . 46
.
#T / 47
/
#T 0 48
0
#T 1 49
1
#T 2 50
2
#T 3 51
3
#T 4 52
4
#T 5 53
5
#T 6 54
6
#T 7 55
7
#T 8 56
8
#T 9 57
9
#T : 58
:
#T ; 59
;
#T < 60
<
#T = 61
=
#T > 62
>
#T ? 63
?
#T @ 64
@
#T A 65
A
#T B 66
B
#T C 67
C
#T D 68
D
#T E 69
E
#T F 70
F
#T G 71
G
#T H 72
H
#T I 73
I
#T J 74
J
#T K 75
K
#T L 76
L
#T M 77
M
#T N 78
N
#T O 79
O
#T P 80
P
#T Q 81
Q
#T R 82
R
#T S 83
S
#T T 84
T
#T U 85
U
#T V 86
V
#T W 87
W
#T X 88
X
#T Y 89
Y
#T Z 90
Z
#T [ 91
[
#T \ 92
\
#T ] 93
]
#T ^ 94
^
#T _ 95
_
#T ` 96
`
#T a 97
a
#T b 98
b
#T c 99
c
#T d 100
d
#T e 101
e
#T f 102
f
#T g 103
g
#T h 104
h
#T i 105
i
#T j 106
j
#T k 107
k
#T l 108
l
#T m 109
m
#T n 110
n
#T o 111
o
#T p 112
p
#T q 113
q
#T r 114
r
#T s 115
s
#T t 116
t
#T u 117
u
#T v 118
v
#T w 119
w
#T x 120
x
#T y 121
y
#T z 122
z
#T { 123
{
#T | 124
|
#T } 125
}
#T ~ 126
~
#T  127

#T € 1